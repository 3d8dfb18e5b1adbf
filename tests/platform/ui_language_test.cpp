// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui_language.h"

namespace quarrion {
namespace {

// One environment, read through the lookup given to DesktopLanguages, and the language list it
// should give.
struct LanguageCase {
    std::map<std::string, QString> environment;
    QStringList expected;
};

TEST(DesktopLanguagesTest, FollowsLanguageThenTheLocaleVariables) {
    // LC_ALL wins over LC_MESSAGES, which wins over LANG. The codeset and @modifier are dropped,
    // and a name with a region is followed by its bare language, so de_DE.UTF-8 gives de_DE, de. A
    // LANGUAGE list replaces that choice and is expanded the same way (fr_CA, fr), unless it is
    // only C. C and POSIX give nothing, and empty or malformed entries are skipped.
    const LanguageCase cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR", "fr"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES@euro"}}, {"es_ES", "es"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "es:fr_CA:de"}}, {"es", "fr_CA", "fr", "de"}},
        // LANGUAGE counts under the plain locale too.
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"de"}},
        {{{"LANGUAGE", "fr_FR"}}, {"fr_FR", "fr"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "C"}}, {"de_DE", "de"}},
        {{{"LANG", "POSIX"}}, {}},
        // Names that are not languages are passed over.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "../../etc:x y:"}}, {"de_DE", "de"}},
    };
    for (const LanguageCase& c : cases) {
        const QStringList languages = DesktopLanguages([&](const char* name) {
            const auto found = c.environment.find(name);
            // An unset variable comes back as a null string.
            return found == c.environment.end() ? QString() : found->second;
        });
        EXPECT_EQ(languages, c.expected) << languages.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace quarrion
