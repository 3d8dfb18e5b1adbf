// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The translation sources: every text translated, none left over from
// texts the program no longer has, and each translation keeps what the
// program fills in or acts on (placeholders, one access key, line breaks
// of the two-line panel messages).
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <set>
#include <vector>

namespace quarrion::test {
namespace {

struct Message {
    QString context, source, translation, type;
};

std::vector<Message> ReadTs(const QString& path, QString& language) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            messages.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    std::multiset<QString> found;
    for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured());
    return found;
}

// Access keys: "&" before anything but another "&".
int AccessKeys(const QString& text) {
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) ++keys;
        ++i;
    }
    return keys;
}

class TsFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TsFileTest, EveryTextIsTranslatedAndKeepsWhatTheProgramFillsIn) {
    const QString path = QStringLiteral(QUARRION_TEST_SOURCE_DIR "/translations/quarrion_%1.ts").arg(GetParam());
    QString language;
    const std::vector<Message> messages = ReadTs(path, language);
    ASSERT_FALSE(messages.empty()) << path.toStdString();
    EXPECT_EQ(language, QLatin1String(GetParam()));
    std::set<std::pair<QString, QString>> seen;
    for (const Message& m : messages) {
        SCOPED_TRACE((m.context + QStringLiteral(" / ") + m.source).toStdString());
        // "unfinished", "vanished" and "obsolete" all mean a text to see to.
        EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString();
        EXPECT_FALSE(m.translation.trimmed().isEmpty());
        EXPECT_TRUE(seen.insert({m.context, m.source}).second) << "twice";
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source));
        EXPECT_EQ(AccessKeys(m.translation), AccessKeys(m.source));
        if (m.context == QLatin1String("Renderer")) {
            EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TsFileTest, ::testing::Values("de", "fr", "es"));

}  // namespace
}  // namespace quarrion::test
