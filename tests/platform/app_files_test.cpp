#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "platform/app_files.h"

namespace quarrion {
namespace {

TEST(JoinPath, JoinsWithOneForwardSlash) {
    const struct {
        const char* folder;
        const char* file;
        const char* path;
    } cases[] = {
        {"/usr/share/quarrion", "help.htm", "/usr/share/quarrion/help.htm"},
        {"/usr/share/quarrion/", "help.htm", "/usr/share/quarrion/help.htm"},
        {"/", "help.htm", "/help.htm"},
        {"games", "Line.wav", "games/Line.wav"},
        {"C:\\Games\\", "help.htm", "C:\\Games\\/help.htm"},  // a backslash is part of a name here
        {"", "help.htm", "help.htm"},
        {"/usr/share/quarrion", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(c.folder, c.file), c.path) << "\"" << c.folder << "\" + \"" << c.file << "\"";
}

TEST(DataFolders, InstalledFolderThenExecutableFolderThenXdgFolders) {
    EXPECT_EQ(DataFolders("/opt/q/bin", {"/home/a/.local/share", "/usr/share/"}),
              QStringList({"/opt/q/share/quarrion", "/opt/q/bin", "/home/a/.local/share/quarrion",
                           "/usr/share/quarrion"}));
    EXPECT_EQ(DataFolders("", {"/usr/share", ""}), QStringList({"/usr/share/quarrion"}));
}

// A temporary install tree: <root>/prefix/bin is the executable's folder,
// <root>/prefix/share/quarrion the installed data, and two XDG folders.
class FindAppFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        folders = {{"installed", "prefix/share/quarrion"},
                   {"beside", "prefix/bin"},
                   {"xdg home", "home/.local/share/quarrion"},
                   {"xdg system", "usr/share/quarrion"}};
        for (const auto& [name, relative] : folders) ASSERT_TRUE(QDir(root.path()).mkpath(relative));
        bin = Path("beside");
        xdg = {root.filePath("home/.local/share"), root.filePath("usr/share")};
    }
    QString Path(const std::string& name) { return root.filePath(folders.at(name)); }
    void Put(const std::string& name, const QString& file) {
        QFile f(Path(name) + "/" + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir root;
    std::map<std::string, QString> folders;
    QString bin;
    QStringList xdg;
};

TEST_F(FindAppFileTest, FirstFolderHoldingTheFileWins) {
    const struct {
        const char* name;
        std::vector<std::string> holders;
        std::string winner;  // empty: found nowhere
    } cases[] = {
        {"everywhere", {"installed", "beside", "xdg home", "xdg system"}, "installed"},
        {"build tree", {"beside", "xdg home", "xdg system"}, "beside"},
        {"xdg only", {"xdg home", "xdg system"}, "xdg home"},
        {"system xdg only", {"xdg system"}, "xdg system"},
        {"installed and system", {"installed", "xdg system"}, "installed"},
        {"nowhere", {}, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QString("file%1.wav").arg(++n);
        for (const std::string& holder : c.holders) Put(holder, file);
        const QString expected = (c.winner.empty() ? bin : Path(c.winner)) + "/" + file;
        EXPECT_EQ(FindAppFile(file, bin, xdg), expected);
    }
}

TEST_F(FindAppFileTest, AFolderOfTheSameNameIsNotTheFile) {
    ASSERT_TRUE(QDir(Path("installed")).mkdir("help.htm"));
    Put("xdg system", "help.htm");
    EXPECT_EQ(FindAppFile("help.htm", bin, xdg), Path("xdg system") + "/help.htm");
}

TEST_F(FindAppFileTest, AnInstallTreeMovedElsewhereStillFindsItsData) {
    Put("installed", "help.htm");
    const QString moved = root.filePath("moved");
    ASSERT_TRUE(QDir().rename(root.filePath("prefix"), moved));
    EXPECT_EQ(FindAppFile("help.htm", moved + "/bin", {}), moved + "/share/quarrion/help.htm");
}

TEST_F(FindAppFileTest, EmptyNameGivesEmptyPath) {
    EXPECT_EQ(FindAppFile("", bin, xdg), "");
}

}  // namespace
}  // namespace quarrion
