// No English reaches the doctor: the exceptions' texts in Russian at the
// error box, and the headless host failing a test that shows English.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/russian_texts.h"
#include "platform/ui/ui.h"

namespace {

// Each fault takes the way it has in the program: thrown inside ui::Dispatch, it ends as a message
// box. Two records are compared, the Russian text that was shown in Messages() and the untouched
// text as raised in Errors().
TEST(RussianTexts, TheLibrariesFaultsAsTheDoctorReadsThem) {
    const struct {
        // The first row also turns its forward slashes, "/srv/wb" becoming "\srv\wb". The last row
        // is Russian already and must come through unchanged.
        std::string raised, shown;
    } cases[] = {
        {"Cannot open file \"/srv/wb\\Base\\main.css\"", "Не удаётся открыть файл \"\\srv\\wb\\Base\\main.css\""},
        {"Cannot create file \"\\srv\\wb\\Chart\\fnm.txt\"", "Не удаётся создать файл \"\\srv\\wb\\Chart\\fnm.txt\""},
        {"Cannot create folder \"\\srv\\wb\\Tmp_keep\\2\"", "Не удаётся создать папку \"\\srv\\wb\\Tmp_keep\\2\""},
        {"Cannot sync \"\\srv\\wb\\Base\\date.txt\"", "Не удаётся записать на диск \"\\srv\\wb\\Base\\date.txt\""},
        {"Cannot move \"\\srv\\wb\\Box\\3\"", "Не удаётся переместить \"\\srv\\wb\\Box\\3\""},
        {"List index out of bounds (5)", "Индекс списка вне границ (5)"},
        {"Operation not allowed on sorted list", "Операция недопустима в упорядоченном списке."},
        {"String list does not allow duplicates", "Список не допускает повторов."},
        {"'12а' is not a valid integer value", "«12а» — не целое число."},
        {"'31.02.24' is not a valid date", "«31.02.24» — неверная дата."},
        {"Invalid argument to date encode", "Неверная дата."},
        {"Invalid argument to time encode", "Неверное время."},
        {"Invalid stream format", "Неверный формат данных."},
        {"Value must be within 0..9", "Значение должно быть в пределах 0..9."},
        // A program's own message quoting one.
        {"Выписка не скопирована: Cannot open file \"\\srv\\a.htm\"",
         "Выписка не скопирована: Не удаётся открыть файл \"\\srv\\a.htm\""},
        {"Поле 3: 'x' is not a valid integer value", "Поле 3: «x» — не целое число."},
        {"Запись от 01.03.24 не показана.", "Запись от 01.03.24 не показана."},
    };
    // The ui calls below are not handed a host, so it has to exist before the first of them.
    ui::HeadlessHost host;
    for (const auto& c : cases) {
        // Both records add up over the rows; without the clear the checks for exactly one entry
        // would fail from the second row on.
        host.ClearMessages();
        ui::Dispatch([&] { throw sys::Exception(c.raised); });
        // An assertion, because the next line reads element 0 and an empty list must end the test
        // first.
        ASSERT_EQ(host.Messages().size(), 1u) << c.raised;
        EXPECT_EQ(host.Messages()[0].text, c.shown) << c.raised;
        EXPECT_EQ(host.Errors(), std::vector<std::string>{c.raised});
    }
    host.ClearMessages();
    // The what() text of bad_alloc differs between standard libraries, so the box has to show a
    // sentence of its own.
    ui::Dispatch([] { throw std::bad_alloc(); });
    EXPECT_EQ(host.LastMessage(), "Не хватает памяти.");
}

// EnglishWordIn gives the first word it takes for English, without the punctuation around it, or
// an empty string. "Sorry, information is in preparation" gives "Sorry"; a qualified name such as
// std::out_of_range counts as one word.
TEST(RussianTexts, EnglishWordsAndWhatIsNoWord) {
    const struct {
        std::string text, word;
    } cases[] = {
        {"Cannot open file \"x\"", "Cannot"},
        {"Sorry, information is in preparation", "Sorry"},
        {"Список: Collection", "Collection"},
        {"Ошибка std::out_of_range", "std::out_of_range"},
        {"Запись сохранена, but not shown", "but"},
        // Not words: file names and paths, addresses, codes, numerals, quotes, own names.
        {"Нет файла ambcart.txt.", ""},
        {"Файл \\home\\doc\\Base\\ld.txt не найден", ""},
        {"Адрес http://www.quendra.example не открыт, пишите doc@example.ru", ""},
        {"Диагноз I10, блок A00-B99, форма TForm73, файл spec_3.txt", ""},
        {"Класс IX, II гр", ""},
        {"Пациент «Ivanov Ivan» и \"Petrov\" не найдены", ""},
        {"Создать Web узел; Tallyscope; папка Tmp; Rh; in situ", ""},
        {"Группа A", ""},
        {"В окне TForm65 нет элемента ActLoadBoxOperation", ""},
        {"«много» - недопустимое число для поля ALL", ""},
    };
    // An expectation, not an assertion: one run names every row that fails.
    for (const auto& c : cases) EXPECT_EQ(ui::EnglishWordIn(c.text), c.word) << c.text;
}

TEST(RussianTexts, TheHeadlessHostFailsATestThatShowsEnglish) {
    ui::HeadlessHost host;
    EXPECT_THROW(ui::ShowMessage("Please wait"), ui::ETestScriptError);
    // One English word in an otherwise Russian message is enough to fail.
    EXPECT_THROW(ui::MessageDlg("Запись сохранена. Done", ui::mtInformation, ui::mbOK), ui::ETestScriptError);
    // Through the dispatcher too: the failure is never shown as an error box.
    EXPECT_THROW(ui::Dispatch([] { ui::ShowMessage("File saved"); }), ui::ETestScriptError);
    // A fault with no Russian form fails the test, unless raised on purpose.
    EXPECT_THROW(ui::Dispatch([] { throw std::runtime_error("basic_string::substr"); }), ui::ETestScriptError);
    // The same fault as above, now permitted: the box shows the fixed kUnforeseenFault text, not
    // the exception's own.
    host.AllowUnforeseenFaults = true;
    ui::Dispatch([] { throw std::runtime_error("basic_string::substr"); });
    EXPECT_EQ(host.LastMessage(), ui::kUnforeseenFault);
    // With the permission still set, a Russian message is shown as it is.
    ui::ShowMessage("Отчет создан");
    EXPECT_EQ(host.LastMessage(), "Отчет создан");
}

}  // namespace
