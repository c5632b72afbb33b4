// The reference books of analyses (Base\Anal\lb.txt, 0.txt, 1.txt),
// studies (Base\Ii\lb.txt, 0.txt) and medicines (the scheme tree
// Base\mdk\base\0.txt, 1.txt, 2.txt and the schemes Base\mdk\2.txt and
// 3.txt), in this order in the input, through the pickers a visit's edit
// page opens and the book windows their "Редактор" opens: groups, items and
// schemes chosen in each, the books' other tabs opened.
#include "fuzz/workstation.h"
#include "platform/web/page_reader.h"
#include "wardbook/editors/direction_pickers.h"
#include "wardbook/editors/grouped_item_books.h"
#include "wardbook/editors/medicines_book.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/workspace_form.h"

namespace {

// The position in this list decides which part of the input becomes which file, so a reordering or
// insertion gives saved inputs another meaning. The ten paths cover three groups: analyses first,
// then studies, then medicines.
const std::vector<std::string> kFiles = {"Base\\Anal\\lb.txt",     "Base\\Anal\\0.txt",      "Base\\Anal\\1.txt",
                              "Base\\Ii\\lb.txt",       "Base\\Ii\\0.txt",        "Base\\mdk\\base\\0.txt",
                              "Base\\mdk\\base\\1.txt", "Base\\mdk\\base\\2.txt", "Base\\mdk\\2.txt",
                              "Base\\mdk\\3.txt"};
// A filled visit whose edit page links the pickers.
std::string VisitRecord() {
    // The record has 41 lines, each ended by CRLF, and the blank ones count: removing one shifts
    // every line after it. Inner separators nest, so the medicines line holds two items, each
    // closed by "^", with "@" closing name, dose and number: "Парацетамол", "500 мг", "3", then
    // "Ибупрофен", "200 мг", "2".
    return
        "Контролёр И.И.\r\n"
        "Заголовок 1\r\n"
        "Заголовок 2\r\n"
        "r3\r\n"
        "r4\r\n"
        "r5\r\n"
        "\r\n"
        "Анамнез текст \r\n"
        "Жалобы <b>сильные</b> \r\n"
        "Объективно норма \r\n"
        "Системы без патологии \r\n"
        "Прочее \r\n"
        "ОРВИ \r\n"
        "J06.9\r\n"
        "2@-1@1@0@0@ @ @0@0@0@0@0@0@ \r\n"
        "2@1@36,6@120@80@72@ \r\n"
        "ОАК@ОАМ@ \r\n"
        "Парацетамол@500 мг@3@^Ибупрофен@200 мг@2@^ \r\n"
        "ЭКГ@ \r\n"
        "0^2^\r\n"
        "Петров П.П.\r\n"
        "0\r\n"
        "1\r\n"
        "Сидоров С.С.\r\n"
        "09:30\r\n"
        "Постельный режим \r\n"
        "Заключительный диагноз\r\n"
        "09:50\r\n"
        "22.03.24\r\n"
        "АБ&123&Эналаприл&2&@\r\n"
        "1\r\n"
        "I10&Гипертензия&@E11&Диабет&@\r\n"
        "Инъекция&\r\n"
        "Наблюдение 2&\r\n"
        "Реабилитация&\r\n"
        "\r\n"
        "По поводу заболевания&\r\n"
        "По поводу острых заболеваний&\r\n"
        "\r\n"
        "\r\n"
        "1\r\n";
}

// A grouped book: each tab's groups and items.
void PlayGroupedBook(fuzzing::Session& s, wardbook::TGroupedItemBook& b) {
    // These first clicks choose no tab themselves and rely on page 0 being the one in front.
    fuzzing::ClickItems(s, b.ListBox22, 3);
    fuzzing::ClickItems(s, b.CheckListBox1, 2);
    // Starts at 1 because page 0 has just been played; with four pages it opens 1, 2 and 3. The
    // lists of pages 1 and 3 are then played after their page is selected again.
    for (int tab = 1; tab < b.PageControl1.PageCount(); ++tab) s.Run([&] { b.PageControl1.UserSelectPage(tab); });
    s.Run([&] { b.PageControl1.UserSelectPage(1); });
    fuzzing::ClickItems(s, b.ListBox1, 2);
    fuzzing::ClickItems(s, b.ListBox2, 2);
    s.Run([&] { b.PageControl1.UserSelectPage(3); });
    fuzzing::ClickItems(s, b.ListBox5, 2);
    // Puts back the page that the first clicks of this function expect, before the last button is
    // pressed.
    s.Run([&] { b.PageControl1.UserSelectPage(0); });
    b.ToolButton1.UserClick();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    fuzzing::PutParts(s, input, kFiles);
    fuzzing::PutEntries(s, 0, {VisitRecord()});
    // The tree is loaded only after the books and the visit are on disk, so that the new entry has
    // a node to click.
    s.Run([] { wardbook::Form4->ActLoadTW(); });
    // This branch has to match the kind 0 given to PutEntries, or the clicks would miss the visit.
    const std::vector<std::string> year = {"Дневниковые записи", "Амбулаторные осмотры", fuzzing::kYear};
    fuzzing::Click(s, year);
    fuzzing::Click(s, year, 0);

    ui::HeadlessHost& host = s.Host();
    ui::TWebBrowser& browser = wardbook::Form4->WebBrowser1;
    // Loads the edit page anew on each call, so the link is sought there whatever page the
    // previous picker left in the browser.
    const auto link = [&](const char* href) {
        s.Run([&] { browser.Navigate(wardbook::EditPagePath()); });
        s.Try([&] { web::PageReader(browser).ClickHref(href); });
    };

    // A direction picker: its groups and items, then its book.
    const auto picker = [&](const char* form, wardbook::TDirectionPicker& p, const char* book,
                            wardbook::TGroupedItemBook& b, const char* href) {
        // The handler is registered before the link is clicked, because the form opens during that
        // click and the handler then plays the user. The book's handler is nested for the same
        // reason: it has to be in place before the editor button is pressed. Both lambdas hold
        // references to this call's arguments, so they belong to the link call below.
        host.OnModal(form, [&](ui::TForm&) {
            fuzzing::ClickItems(s, p.GroupList, 2);
            fuzzing::ClickItems(s, p.ItemList, 2);
            host.OnModal(book, [&](ui::TForm&) { PlayGroupedBook(s, b); });
            s.Run([&] { p.ToolButtonEditor.UserClick(); });
        });
        link(href);
    };
    // The class name selects the handler and the object receives the clicks, so the two must
    // denote the same form, for the picker and for its book alike.
    picker("TForm56", *wardbook::Form56, "TForm600", *wardbook::Form600, "я^25^");
    picker("TForm57", *wardbook::Form57, "TForm700", *wardbook::Form700, "я^27^");
    // Written out rather than passed to the picker lambda, since this form and its book choose
    // from trees as well as check lists.
    host.OnModal("TForm58", [&](ui::TForm&) {
        wardbook::TForm58& p = *wardbook::Form58;
        fuzzing::ClickTree(s, p.TreeView1, 2, 2);
        fuzzing::ClickItems(s, p.CheckListBox11, 2);
        host.OnModal("TForm800", [&](ui::TForm&) {
            wardbook::TForm800& b = *wardbook::Form800;
            fuzzing::ClickTree(s, b.TreeView1, 2, 2);
            fuzzing::ClickItems(s, b.CheckListBox1, 2);
            for (int tab = 1; tab < b.PageControl1.PageCount(); ++tab) {
                s.Run([&] { b.PageControl1.UserSelectPage(tab); });
                // Controls are played right after their page is opened: page 1 has two trees and a
                // list, page 3 one tree, and page 2 is just opened.
                if (tab == 1) {
                    fuzzing::ClickTree(s, b.TreeView2, 2, 2);
                    fuzzing::ClickItems(s, b.CheckListBox2, 1);
                    fuzzing::ClickTree(s, b.TreeView4, 2, 2);
                }
                if (tab == 3) fuzzing::ClickTree(s, b.TreeView3, 2, 2);
            }
            s.Run([&] { b.PageControl1.UserSelectPage(0); });
            b.ToolButton1.UserClick();
        });
        s.Run([&] { p.ToolButton3.UserClick(); });
    });
    // Starts the whole chain: the click opens the picker, whose handler opens the book, whose
    // handler presses its button before control returns here.
    link("я^29^");
    return 0;
}
