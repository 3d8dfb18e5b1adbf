// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <sys/stat.h>

#include "platform/app_files.h"
#include "platform/ini_settings_store.h"

namespace quarrion {
namespace {

// A slash is added only when the folder does not already end in one. An empty folder gives the
// file name alone, and an empty file name gives an empty path whatever the folder.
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
    // From the executable's folder /opt/q/bin the share/quarrion folder one level up comes first,
    // then the executable's folder, then each XDG folder with quarrion added. The trailing slash
    // of "/usr/share/" is not doubled.
    EXPECT_EQ(DataFolders("/opt/q/bin", {"/home/a/.local/share", "/usr/share/"}),
              QStringList({"/opt/q/share/quarrion", "/opt/q/bin", "/home/a/.local/share/quarrion",
                           "/usr/share/quarrion"}));
    // An empty executable folder and an empty XDG entry are both left out.
    EXPECT_EQ(DataFolders("", {"/usr/share", ""}), QStringList({"/usr/share/quarrion"}));
}

// A temporary install tree: <root>/prefix/bin is the executable's folder,
// <root>/prefix/share/quarrion the installed data, and two XDG folders.
class FindAppFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // The four folders are created under the temporary root. bin is prefix/bin, so the
        // installed folder is found through ../share/quarrion.
        folders = {{"installed", "prefix/share/quarrion"},
                   {"beside", "prefix/bin"},
                   {"xdg home", "home/.local/share/quarrion"},
                   {"xdg system", "usr/share/quarrion"}};
        for (const auto& [name, relative] : folders) ASSERT_TRUE(QDir(root.path()).mkpath(relative));
        bin = Path("beside");
        // xdg lists the parent folders; the code under test must add quarrion to each.
        xdg = {root.filePath("home/.local/share"), root.filePath("usr/share")};
    }
    // folders.at throws for an unknown name, so a misspelt folder in a case fails loudly.
    QString Path(const std::string& name) { return root.filePath(folders.at(name)); }
    // An empty file is enough, since these lookups look only at whether the file is there.
    void Put(const std::string& name, const QString& file) {
        QFile f(Path(name) + "/" + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir root;
    std::map<std::string, QString> folders;
    QString bin;
    QStringList xdg;
};

// The search order is installed, beside the executable, XDG home, then XDG system. Each case uses
// a new file name because files from earlier cases stay in place. A file found nowhere gives its
// path in bin, not an empty string.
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
    // A folder named help.htm in the installed folder is passed over for the real file in the XDG
    // system folder.
    ASSERT_TRUE(QDir(Path("installed")).mkdir("help.htm"));
    Put("xdg system", "help.htm");
    EXPECT_EQ(FindAppFile("help.htm", bin, xdg), Path("xdg system") + "/help.htm");
}

TEST_F(FindAppFileTest, ANamedPipeOrALinkToNothingIsNotTheFile) {
    const QString pipe = Path("installed") + "/Level.wav";
    // A named pipe in the installed folder and a link to a missing file beside the executable are
    // both passed over, so XDG home wins.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path("installed") + "/gone.wav", Path("beside") + "/Level.wav"));
    Put("xdg home", "Level.wav");
    EXPECT_EQ(FindAppFile("Level.wav", bin, xdg), Path("xdg home") + "/Level.wav");
}

// IsRegularFile follows links, even a link to a link. A link to a pipe or a folder, a dangling
// link, a missing path, the empty string and a device all give false.
TEST(IsRegularFile, OnlyRegularFilesAndLinksToThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    QFile file(path("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("file"), path("link to file")));
    ASSERT_TRUE(QFile::link(path("link to file"), path("link to link")));
    ASSERT_TRUE(QFile::link(path("pipe"), path("link to pipe")));
    ASSERT_TRUE(QFile::link(path("folder"), path("link to folder")));
    ASSERT_TRUE(QFile::link(path("missing"), path("dangling link")));
    const struct {
        const char* name;
        bool regular;
    } cases[] = {
        {"file", true},          {"link to file", true},    {"link to link", true},  {"folder", false},
        {"pipe", false},         {"link to pipe", false},   {"link to folder", false},
        {"dangling link", false}, {"missing", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsRegularFile(path(c.name)), c.regular) << c.name;
    EXPECT_FALSE(IsRegularFile(QString()));
    EXPECT_FALSE(IsRegularFile("/dev/null")) << "a device";
}

// Only the path relative to the executable is used, so the renamed tree still finds its data with
// no XDG folders given.
TEST_F(FindAppFileTest, AnInstallTreeMovedElsewhereStillFindsItsData) {
    Put("installed", "help.htm");
    const QString moved = root.filePath("moved");
    ASSERT_TRUE(QDir().rename(root.filePath("prefix"), moved));
    EXPECT_EQ(FindAppFile("help.htm", moved + "/bin", {}), moved + "/share/quarrion/help.htm");
}

// Sparse files: the sizes cost no disk. Before, a file of gigabytes
// counted as present and was loaded whole into memory.
TEST_F(FindAppFileTest, ASoundFileOverTheCapCountsAsMissing) {
    // The cap is inclusive: a file of exactly MaxSoundFileBytes counts and one byte more does not.
    // resize makes sparse files, so the large cases take no real disk space.
    const struct {
        const char* what;
        qint64 size;
        bool present;
    } cases[] = {
        {"a sound of the usual size", 150 * 1024, true},
        {"exactly at the cap", MaxSoundFileBytes, true},
        {"one byte over", MaxSoundFileBytes + 1, false},
        {"2 GiB", qint64(2) << 30, false},
        {"4 GiB", qint64(4) << 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three sound files are rewritten in each case; Level.wav and Over.wav stay at 1000
        // bytes, so only Line.wav's size decides the result.
        for (const char* name : {"Level.wav", "Line.wav", "Over.wav"}) {
            QFile file(Path("installed") + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(QString(name) == "Line.wav" ? c.size : 1000));
        }
        EXPECT_EQ(IsUsableSoundFile(Path("installed") + "/Line.wav"), c.present);
        EXPECT_EQ(SoundFilesPresent(bin, xdg), c.present);
    }
    // Here the sound files are missing altogether, so the answer is false.
    EXPECT_FALSE(SoundFilesPresent(root.filePath("nowhere"), {})) << "missing files";
}

TEST_F(FindAppFileTest, EmptyNameGivesEmptyPath) {
    // This differs from a name found nowhere, which gives a path in bin; an empty name gives an
    // empty path.
    EXPECT_EQ(FindAppFile("", bin, xdg), "");
}

// A relative XDG folder is not valid and is ignored: started from another
// folder, the game must still find the same settings and high scores.
TEST(XdgHome, OnlyAnAbsoluteFolderIsTaken) {
    // The three variables are saved here and put back at the end, so other tests see the
    // environment as before.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME"),
                     oldData = qgetenv("XDG_DATA_HOME");
    // A fixed HOME makes the fallback folders known in advance.
    qputenv("HOME", "/home/ann");
    const struct {
        const char* value;  // nullptr: not set
        const char* config;
        const char* data;
    } cases[] = {
        {"/srv/ann/cfg", "/srv/ann/cfg", "/srv/ann/cfg"},
        {"/srv/ann/cfg/", "/srv/ann/cfg", "/srv/ann/cfg"},
        {"relative/cfg", "/home/ann/.config", "/home/ann/.local/share"},
        {"./cfg", "/home/ann/.config", "/home/ann/.local/share"},
        {"", "/home/ann/.config", "/home/ann/.local/share"},
        {nullptr, "/home/ann/.config", "/home/ann/.local/share"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(not set)");
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            if (c.value) {
                qputenv(variable, c.value);
            } else {
                qunsetenv(variable);
            }
        }
        EXPECT_EQ(XdgConfigHome(), c.config);
        EXPECT_EQ(XdgDataHome(), c.data);
        // The user settings file lives at Quarrion/Quarrion.ini under the chosen config folder.
        EXPECT_EQ(IniSettingsStore::UserFileName(), QString(c.config) + "/Quarrion/Quarrion.ini");
    }
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("XDG_DATA_HOME", oldData);
}

}  // namespace
}  // namespace quarrion
