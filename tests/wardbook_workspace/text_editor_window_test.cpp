// The free-text editor as a real window: lines typed with the keys the
// doctor presses (Return, the keypad's Enter, Shift+Return) through the
// window system's path, stored as the record's one line, opened again.
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include "common/records.h"
#include "wardbook/editors/text_editor_form.h"
#include "workspace_window.h"

namespace {

using qthost::FromQt;
using qthost::ToQt;
using namespace wardbook;

class TextEditorWindow : public wstest::WorkspaceWindowTest {
protected:
    // Keys as the window system hands them to the window: each character
    // its own press and release, the key carrying the text it types.
    static void Type(QWindow* window, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
    static void Key(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, window, key, key == Qt::Key_Tab ? QStringLiteral("\t") : QString(),
                            modifiers);
    }
};

TEST_F(TextEditorWindow, LinesTypedWithReturnAndEnterAreStoredAsOneLineAndOpenAgain) {
    ShowVisitPage();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitFor([&] { return PageHas("я^3^"); }));

    // "Анамнез": Return, the keypad's Enter and Shift+Return each start a line.
    const std::string picture = "text_editor_lines.png";  // in the build tree
    int blocks = 0;
    Open("я^3^", *Form21, [&] {
        auto* memo = WidgetOf<QPlainTextEdit>(Form21->Memo1);
        ASSERT_NE(memo, nullptr);
        QWidget* window = host->WindowOf(*Form21);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        ASSERT_TRUE(WaitFor([&] { return memo->hasFocus(); }));
        QWindow* handle = window->windowHandle();
        Key(handle, Qt::Key_End, Qt::ControlModifier);
        Type(handle, QStringLiteral("Переохлаждение"));
        Key(handle, Qt::Key_Return);
        Type(handle, QStringLiteral("Хронические заболевания"));
        Key(handle, Qt::Key_Enter, Qt::KeypadModifier);
        Type(handle, QStringLiteral("Аллергия"));
        Key(handle, Qt::Key_Return, Qt::ShiftModifier);
        Type(handle, QStringLiteral("нет"));
        Settle(200);
        blocks = memo->toPlainText().count(QLatin1Char('\n')) + 1;
        EXPECT_TRUE(Form21->Visible()) << "a Return presses no button of the editor";
        EXPECT_TRUE(qthost::Grab(*Form21, picture));
        // "Закрыть", clicked, inserts.
        QTest::mouseClick(host->WidgetOf(Form21->ToolButton1), Qt::LeftButton);
    });
    EXPECT_EQ(blocks, 4) << "each key started a line on screen";
    ExpectDrawn(picture);
    // The lines joined, each followed by a blank (the visit's save folds its
    // memo the same way once more).
    const std::string stored = "Переохлаждение Хронические заболевания Аллергия нет ";
    const auto anamnesis = [this] { return common::SqueezeDoubleBlanks(root.ReadLines("Basehtm\\2024\\0\\0\\d.txt")[7]); };
    EXPECT_EQ(anamnesis(), stored);
    EXPECT_TRUE(PageText().contains(ToQt("Переохлаждение Хронические заболевания Аллергия нет")));

    // Opened again, the editor shows the stored line; closed by its box, it writes nothing.
    Open("я^3^", *Form21, [&] {
        auto* memo = WidgetOf<QPlainTextEdit>(Form21->Memo1);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(common::SqueezeDoubleBlanks(FromQt(memo->toPlainText())), stored);
        host->WindowOf(*Form21)->close();
    });
    EXPECT_EQ(anamnesis(), stored);
    Form4->Hide();
}

}  // namespace
