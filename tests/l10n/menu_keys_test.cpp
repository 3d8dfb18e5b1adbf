// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The real window's menus in each language: every item still has an
// access key, and no two items of one menu (nor two menus of the bar)
// share one, whichever of an item's captions shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <map>

#include "game_window_fixture.h"
#include "widget_checks.h"

namespace quarrion::test {
namespace {

// The letter after the caption's "&", lower case; empty without one.
QString AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

class MenuKeysTest : public GameWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const QString path = QDir(QStringLiteral(QUARRION_TEST_BIN_DIR))
                                 .filePath(QStringLiteral("quarrion_%1.qm").arg(QLatin1String(GetParam())));
        ASSERT_TRUE(translator_.load(path)) << path.toStdString();
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator_));
        OpenWindow();
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    // Each caption of the list must have its own key.
    static void ExpectOwnKeys(const QStringList& captions, const QString& where) {
        std::map<QString, QString> owner;
        for (const QString& caption : captions) {
            const QString key = AccessKey(caption);
            EXPECT_FALSE(key.isEmpty()) << where.toStdString() << ": " << caption.toStdString();
            if (key.isEmpty()) continue;
            const auto [it, fresh] = owner.emplace(key, caption);
            EXPECT_TRUE(fresh) << where.toStdString() << ": \"" << caption.toStdString() << "\" and \""
                               << it->second.toStdString() << "\" share " << key.toStdString();
        }
    }
    static QStringList Captions(const QMenu& menu) {
        QStringList captions;
        for (const QAction* a : menu.actions()) {
            if (!a->isSeparator()) captions.append(a->text());
        }
        return captions;
    }
    // The menu and each of its submenus.
    void CheckMenu(const QMenu& menu) {
        ExpectOwnKeys(Captions(menu), menu.title());
        for (const QAction* a : menu.actions()) {
            if (a->menu()) CheckMenu(*a->menu());
        }
    }

    QTranslator translator_;
};

TEST_P(MenuKeysTest, NoTwoItemsOfAMenuShareAnAccessKey) {
    const auto* bar = form->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (const QAction* a : bar->actions()) {
        ASSERT_NE(a->menu(), nullptr);
        titles.append(a->menu()->title());
        CheckMenu(*a->menu());
    }
    ASSERT_EQ(titles.size(), 4);
    ExpectOwnKeys(titles, QStringLiteral("menu bar"));

    // The captions an item changes to: "Restart" in place of "Practise"
    // during practise, "Restart Demo" in place of "Demo" after a demo.
    const struct {
        const char* menu;
        const char* item;
        const char* other;
    } changes[] = {{"mnuGame", "mnuNewGame(1)", "&Restart"}, {"mnuHelp", "mnuDemo", "Restart &Demo"}};
    for (const auto& change : changes) {
        const QMenu* menu = Child<QMenu>(*form, QLatin1String(change.menu));
        QStringList captions;
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            captions.append(a->objectName() == QLatin1String(change.item)
                                ? QCoreApplication::translate("MenuRules", change.other)
                                : a->text());
        }
        ExpectOwnKeys(captions, menu->title());
    }
}

// The bar's menus carry the language's names, not the English ones.
TEST_P(MenuKeysTest, TheMenusAreInTheLanguage) {
    const auto* bar = form->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (const QAction* a : bar->actions()) titles.append(a->menu()->title());
    EXPECT_NE(titles, (QStringList{"&Game", "&Players", "&Options", "&Help"}));
    EXPECT_EQ(titles.first(), QCoreApplication::translate("MainMenus", "&Game"));
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuKeysTest, ::testing::Values("de", "fr", "es"));

}  // namespace
}  // namespace quarrion::test
