// The operation pages written from the four files: the list, and for every
// operation its description, preoperative epicrisis and complications, each
// as a view beside the files and as the edit page with its links.
#include "operation_fixture.h"

#include <algorithm>

#include "platform/files/files.h"
#include "wardbook/pages/complication_pages.h"
#include "wardbook/pages/operation_pages.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/pages/preop_epicrisis_pages.h"

namespace wstest {
namespace {

using namespace wardbook;

// Record lines of n fields, the given ones set, every other one "".
std::string RecordLine(int n, const std::vector<std::pair<int, std::string>>& set) {
    Lines f(static_cast<size_t>(n));
    for (const auto& [i, v] : set) f[static_cast<size_t>(i)] = v;
    std::string line;
    for (const std::string& v : f) line += v + "^";
    return line;
}

class OperationPagesTest : public OperationTest {
protected:
    void Put(const OperationFiles& files) {
        PutFiles(files);
        W().ActLoadTW();
    }
    std::string EditPage() const { return root.ReadFile("Base\\sh_all\\tmp_1.htm"); }
    static std::string Plain(const std::string& page) { return web::PlainText(page); }
    // The hrefs of the page's links, in page order.
    static Lines Hrefs(const std::string& page) {
        Lines out;
        for (std::size_t at = page.find("href=\""); at != std::string::npos; at = page.find("href=\"", at + 1)) {
            const std::size_t end = page.find('"', at + 6);
            out.push_back(page.substr(at + 6, end - at - 6));
        }
        return out;
    }
};

TEST_F(OperationPagesTest, TheListPageHasABlockPerOperationAndNothingWithoutOperations) {
    Put({Lines{RecordLine(25, {{0, "01.02.24"}, {1, "Аппендэктомия"}}), RecordLine(25, {{0, "05.02.24"}, {1, "Грыжесечение"}})},
         {}, {}, {}});
    WriteOperationListPage();
    const std::string page = Page("operation.htm");
    const Lines links = Hrefs(page);
    for (const char* href : {"operation.htm", "operation_0.htm", "epi_oper_0.htm", "oslog_all_0.htm",
                             "operation_1.htm", "epi_oper_1.htm", "oslog_all_1.htm"})
        EXPECT_NE(std::find(links.begin(), links.end(), href), links.end()) << href;
    EXPECT_TRUE(Has(page, "<td width=\"20%\" valign=\"top\">\r\n<b>05.02.24</b>\r\n</td>\r\n"
                          "<td width=\"80%\" valign=\"top\">\r\nГрыжесечение\r\n</td>"));
    EXPECT_TRUE(Has(Plain(page), "Операции"));

    // An empty file: the frame and the heading alone, no description page.
    root.WriteLines("Basehtm\\operation.txt", {});
    sys::DeleteFile(root.PathOf("Basehtm\\operation_0.htm"));
    WriteOperationListPage();
    WriteOperationViews();
    EXPECT_FALSE(Has(Page("operation.htm"), "operation_0.htm"));
    EXPECT_FALSE(sys::FileExists(root.PathOf("Basehtm\\operation_0.htm")));
    // Without the file nothing is written.
    sys::DeleteFile(root.PathOf("Basehtm\\operation.txt"));
    sys::DeleteFile(root.PathOf("Basehtm\\operation.htm"));
    WriteOperationListPage();
    EXPECT_FALSE(sys::FileExists(root.PathOf("Basehtm\\operation.htm")));
}

TEST_F(OperationPagesTest, TheDescriptionViewAndEditPageShowTheirFields) {
    const std::string line = RecordLine(25, {{0, "01.02.24"}, {1, "Аппендэктомия"}, {3, "Острый аппендицит"},
                                             {4, "K35.8"}, {7, "Наркоз эндотрахеальный "}, {13, "B"},
                                             {15, "Иванов И.И. %Петров П.П. %"}, {18, "Сестрина С.С. %"},
                                             {19, "09:10"}, {20, "10:40"}, {22, "Плановая"}});
    Put({Lines{line}, {}, {}, {}});
    WriteOperationViews();
    const std::string view = Page("operation_0.htm");
    const std::string text = Plain(view);
    for (const char* shown : {"Описание операции", "01.02.24", "Время конца операции", "10:40", "Иванова Мария Петровна",
                              "Номер медицинской карты", "1234", "12.05.61", "Тип операции", "Плановая",
                              "Наименование операци", "Острый аппендицит", "K35.8", "Анестезилогическое пособие",
                              "Наркоз эндотрахеальный", "Количество переливаемой крови", "Операционная бригада",
                              "1. хирург", "2. хирург", "Петров П.П.", "1. медсестра", "Сестрина С.С."})
        EXPECT_TRUE(Has(text, shown)) << shown;
    EXPECT_FALSE(Has(text, "09:10")) << "the view shows the end time alone";
    EXPECT_FALSE(Has(text, "Уточнение описания операции")) << "an empty refinement has no row";
    EXPECT_FALSE(Has(text, "ассистент")) << "an empty team has its heading alone";
    EXPECT_TRUE(Has(text, "Ассистенты"));
    EXPECT_TRUE(Has(view, "<a href=\"operation_0.htm\" target=\"_blank\"><b>"));
    EXPECT_TRUE(Has(view, "<td width=\"70%\">\r\nОстрый аппендицит\r\n<br>\r\nK35.8\r\n</td>"));

    SelectedOperationIndex = 0;
    WriteOperationEditPage();
    const std::string edit = EditPage();
    const std::string editText = Plain(edit);
    for (const char* shown : {"Дата 01.02.24", "Время начала операции", "09:10", "10:40",
                              "Тип операции и поля обязательные для заполнения, но не видимые в отчете",
                              "Уточнение описания операции", "Хирурги", "2. хирург"})
        EXPECT_TRUE(Has(editText, shown)) << shown;
    EXPECT_FALSE(Has(editText, "Номер медицинской карты"));
    EXPECT_FALSE(Has(edit, "target=\"_blank\"")) << "the edit page has no institution line";
    Lines links = Hrefs(edit);
    links.erase(std::remove(links.begin(), links.end(), "main.css"), links.end());
    Lines expected;
    for (int n : {0, 1, 25, 26, 27, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})
        expected.push_back("y^" + std::to_string(n) + "^");
    EXPECT_EQ(links, expected);
    for (int k = 0; k <= 14; ++k) {
        if (k == 1) continue;
        EXPECT_TRUE(Has(edit, "<a name=\"cont" + std::to_string(k) + "\">")) << k;
    }
    EXPECT_TRUE(Has(edit, "<img name=\"img8_9_913\" hspace=\"0\" border=\"0\" alt=\"\""));

    // A selection past the file: the page says there is no document, so no
    // other operation's links stay live.
    SelectedOperationIndex = 1;
    WriteOperationEditPage();
    EXPECT_TRUE(Has(EditPage(), kNoDocumentText));
    EXPECT_TRUE(Hrefs(EditPage()).size() <= 1u);
}

TEST_F(OperationPagesTest, ThePreoperativeEpicrisisShowsExpectedComplicationsOnlyWhenTheyAre) {
    const std::string epicrisis = RecordLine(38, {{0, "Острый аппендицит"}, {1, "K35.8"}, {4, "I10&E11&"},
                                                  {5, "Клинически "}, {8, "Клетки воспаления "}, {22, "проведенна"},
                                                  {29, "A"}, {31, "31.01.24"}, {32, "Заведующий"}, {35, "Лечащий"}});
    const std::string none = RecordLine(16, {{0, "0"}, {2, "1"}, {3, "Инфильтрат "}, {8, "задержка мочи@"}});
    const std::string some = RecordLine(16, {{0, "1"}, {2, "0"}, {4, "0"}, {6, "0"}, {8, "задержка мочи@"},
                                             {10, "0"}, {11, "1"}, {12, "Отёк "}, {14, "1"}, {15, "Осмотр "}});
    Put({Lines{RecordLine(25, {{0, "01.02.24"}}), RecordLine(25, {{0, "02.02.24"}})}, Lines{epicrisis, epicrisis},
         {}, Lines{none, some}});
    WritePreopEpicrisisViews();
    const std::string quiet = Plain(Page("epi_oper_0.htm"));
    for (const char* shown : {"Предоперационный эпикриз", "K35.8 Острый аппендицит", "Сопутствующие", "I10",
                              "E11", "Цитология", "Клетки воспаления", "проведенна", "не ожидаются",
                              "Заведующий отделением"})
        EXPECT_TRUE(Has(quiet, shown)) << shown;
    EXPECT_FALSE(Has(quiet, "Морфологический тип")) << "an empty morphology has no row";
    EXPECT_FALSE(Has(quiet, "Гистология")) << "only the studies that were made";
    EXPECT_FALSE(Has(quiet, "задержка мочи")) << "nothing expected, no rows";
    EXPECT_EQ(quiet.find("31.01.24") != quiet.rfind("31.01.24"), true) << "the date stands twice";

    const std::string expected = Plain(Page("epi_oper_1.htm"));
    for (const char* shown : {"Возможны следующие осложнения", "Осложнения со стороны мочевыводящих путей",
                              "задержка мочи", "Тромбоэмболические осложнения", "тромбофлебит", "Отёк",
                              "Дополнительные замечания", "Осмотр"})
        EXPECT_TRUE(Has(expected, shown)) << shown;
    EXPECT_FALSE(Has(expected, "Нагноение послеоперационных ран")) << "no suppuration flag set";
    EXPECT_FALSE(Has(expected, "тэла"));

    SelectedOperationIndex = 0;
    WritePreopEpicrisisEditPage();
    const std::string edit = EditPage();
    const std::string text = Plain(edit);
    for (const char* shown : {"Морфологический тип", "не ожидаются", "Нагноение послеоперационных ран",
                              "Инфильтрация", "Бронхо-легочные осложнения"})
        EXPECT_TRUE(Has(text, shown)) << shown;
    EXPECT_TRUE(Has(text, "Инфильтрат")) << "the edit page has every row, whatever is expected";
    Lines links = Hrefs(edit);
    links.erase(std::remove(links.begin(), links.end(), "main.css"), links.end());
    Lines numbers;
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 16, 17, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 30,
                  31, 32, 34, 33, 35, 27, 28})
        numbers.push_back("z^" + std::to_string(n) + "^");
    std::sort(links.begin(), links.end());
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(links, numbers);
}

TEST_F(OperationPagesTest, TheComplicationPagesListWhatHappenedAndSayNoneOtherwise) {
    const std::string quiet = RecordLine(22, {{0, "0"}, {2, "0"}, {4, "0"}, {6, "0"}, {8, "0"}, {12, "0"}, {13, "0"},
                                              {18, "20.02.24"}, {20, "0"}});
    const std::string busy = RecordLine(22, {{0, "1"}, {1, "05.02.24"}, {2, "1"}, {3, "ожидаемые"}, {4, "0"},
                                             {6, "1"}, {7, "Покраснение "}, {8, "0"}, {11, "пневмония@"},
                                             {12, "1"}, {13, "0"}, {14, "скрытая заметка "}, {15, "Хирургов"},
                                             {16, "Хирург"}, {17, "Хирургович"}, {20, "0"}});
    Put({Lines{RecordLine(25, {{0, "01.02.24"}, {1, "Аппендэктомия"}, {5, "Аппендицит"}}),
               RecordLine(25, {{0, "03.02.24"}})},
         {}, Lines{quiet, busy}, {}});
    WriteComplicationViews();
    const std::string none = Plain(Page("oslog_all_0.htm"));
    EXPECT_TRUE(Has(none, "Осложнений нет"));
    EXPECT_FALSE(Has(none, "Хирургические осложнения"));
    EXPECT_TRUE(Has(none, "Аппендэктомия") && Has(none, "Аппендицит") && Has(none, "20.02.24"));
    EXPECT_TRUE(Has(Page("oslog_all_0.htm"), "<a href=\"operation_0.htm\"><h1>"));

    const std::string some = Page("oslog_all_1.htm");
    const std::string text = Plain(some);
    for (const char* shown : {"Дата начала осложнений", "05.02.24", "ожидаемые", "Тип нагноения", "Гиперемия кожи",
                              "Покраснение", "пневмония", "тэла", "Хирургов Хирург Хирургович"})
        EXPECT_TRUE(Has(text, shown)) << shown;
    EXPECT_FALSE(Has(text, "тромбофлебит"));
    EXPECT_FALSE(Has(text, "скрытая заметка")) << "the note goes with the thrombophlebitis";
    EXPECT_TRUE(Has(some, "<b>\r\nтэла\r\n</b><br>"));
    EXPECT_TRUE(Has(some, wardbook::kBorderedTable));

    SelectedOperationIndex = 0;
    WriteComplicationEditPage();
    const std::string edit = EditPage();
    EXPECT_TRUE(Has(Plain(edit), "Осложнений нет"));
    EXPECT_TRUE(Has(Plain(edit), "Бронхо-легочные осложнения")) << "the edit page has the whole table";
    Lines links = Hrefs(edit);
    links.erase(std::remove(links.begin(), links.end(), "main.css"), links.end());
    Lines expected;
    for (int n = 1; n <= 11; ++n) expected.push_back("п^" + std::to_string(n) + "^");
    EXPECT_EQ(links, expected);
    for (int n = 1; n <= 11; ++n)
        EXPECT_TRUE(Has(edit, "<a name=\"cont" + std::to_string(ComplicationLinkAnchor(n)) + "\">\r\n<a href=\"п^" +
                                  std::to_string(n) + "^\""))
            << n;
}

TEST_F(OperationPagesTest, ShortAndMissingLinesShowEmptyFieldsAndStopNoPage) {
    // An older epicrisis line of a few fields, an expected-complications
    // file one line short, and a description line without its fields.
    Put({Lines{"01.02.24^", "02.02.24^Грыжесечение^"}, Lines{"Грыжа^K40^", "Грыжа^K40^"}, Lines{"1^"},
         Lines{"1^0^"}});
    WritePreopEpicrisisViews();
    WriteComplicationViews();
    WriteOperationViews();
    for (const char* page : {"epi_oper_0.htm", "epi_oper_1.htm", "oslog_all_0.htm", "operation_0.htm", "operation_1.htm"})
        EXPECT_TRUE(sys::FileExists(root.PathOf(std::string("Basehtm\\") + page))) << page;
    EXPECT_TRUE(Has(Plain(Page("operation_1.htm")), "Грыжесечение"));
    EXPECT_TRUE(Has(Plain(Page("epi_oper_1.htm")), "не ожидаются")) << "a missing line expects nothing";
}

}  // namespace
}  // namespace wstest
