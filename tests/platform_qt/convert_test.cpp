// The screen border: text, masks and addresses between the model and Qt.
#include <QLineEdit>

#include <gtest/gtest.h>

#include "platform/qt/convert.h"
#include "platform/web/web_browser.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

using qthost::FromQt;
using qthost::ToQt;

TEST(QtConvert, RussianTextCrossesTheBorderBothWays) {
    // Literals are Windows-1251 in the program: one byte per letter.
    const std::string text = "Ёжик ёлка №5 «Врач»";
    ASSERT_EQ(text.size(), 19u);
    const QString q = ToQt(text);
    EXPECT_EQ(q, QStringView(u"Ёжик ёлка №5 «Врач»").toString());
    EXPECT_EQ(FromQt(q), text);
    // A character the code page lacks becomes '?', not a lost byte.
    EXPECT_EQ(FromQt(QStringView(u"a\u4e2db").toString()), "a?b");
}

TEST(QtConvert, MasksBecomeQtInputMasksThatKeepTheModelsText) {
    struct Case {
        const char* mask;
        const char* qtMask;
        const char* modelText;  // as the model keeps it
    } cases[] = {
        {"!99/99/00;1;_", "00.00.99;_", "  .  .  "},
        {"!99/99/00;1;_", "00.00.99;_", "12.03.07"},
        {"!90:00;1;_", "09:99;_", "  :  "},
        {"!90:00;1;_", "09:99;_", "12:30"},
        // Unfilled places stay where they are, not taken by the next digit.
        {"!99/99/00;1;_", "00.00.99;_", " 5.03.07"},
        {"!99/99/00;1;_", "00.00.99;_", "1 .3 .07"},
        {"!90:00;1;_", "09:99;_", " 9:30"},
    };
    qthost::TestApplication();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelText);
        const qthost::QtMask m = qthost::ToQtMask(c.mask);
        EXPECT_EQ(m.mask, QString::fromLatin1(c.qtMask));
        QLineEdit edit;
        edit.setInputMask(m.mask);
        edit.setText(qthost::MaskInput(m, c.modelText));
        // What the widget shows reads back as the text the model formatted.
        std::string back = qthost::MaskedText(edit.displayText(), m.blank);
        EXPECT_EQ(back, ui::FormatMaskText(c.mask, c.modelText));
    }
    EXPECT_TRUE(qthost::ToQtMask("").mask.isEmpty());
}

TEST(QtConvert, EngineAddressesReachTheModelDecodedInWindows1251) {
    struct Case {
        const char* engine;  // as the engine reports it
        std::string model;   // what the navigate path hands to OnBeforeNavigate2
    } cases[] = {
        // A command link: "я^5^" written in a Windows-1251 page.
        {"file:///tmp/card/%D1%8F%5E5%5E", "/tmp\\card\\я^5^"},
        {"file:///tmp/card/index.htm#cont3", "/tmp\\card\\index.htm#cont3"},
        // A literal percent sign survives the model's own decoding.
        {"file:///tmp/100%25.htm", "/tmp\\100%.htm"},
        // Other schemes are left as they are.
        {"http://example.com/a%20b", "http://example.com/a%20b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine);
        const QUrl url = QUrl::fromEncoded(c.engine);
        EXPECT_EQ(web::ProgramUrl(qthost::ModelUrl(url)), c.model);
    }
}

TEST(QtConvert, ProgramPathsBecomeFileUrlsWithTheirAnchor) {
    const QUrl url = qthost::EngineUrl("/nonexistent-h6\\Base\\sh_all\\tmp_1.htm#cont4");
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), QStringLiteral("/nonexistent-h6/Base/sh_all/tmp_1.htm"));
    EXPECT_EQ(url.fragment(), QStringLiteral("cont4"));
    // Cyrillic names are UTF-8 on disk.
    EXPECT_EQ(qthost::EngineUrl("/nonexistent-h6/Справка.htm").toLocalFile(),
              QStringView(u"/nonexistent-h6/Справка.htm").toString());
    EXPECT_EQ(qthost::EngineUrl("file:///nonexistent-h6/a%20b.htm").toLocalFile(),
              QStringLiteral("/nonexistent-h6/a b.htm"));
    EXPECT_EQ(qthost::EngineUrl("").toString(), QStringLiteral("about:blank"));
}

}  // namespace
