// The view and edit pages of both coupons, whole, line by line against the
// markup they are specified with: rows, links and anchors, the official
// headers, the titles, the item tables and the rows that only some records
// show.
#include "coupon_fixture.h"

#include "common/page_fragments.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/pages/regional_talon_pages.h"
#include "wardbook/pages/talon_pages.h"

namespace wstest {
namespace {

// ---------------------------------------------------------------- the expected markup

struct Page {
    Lines lines;
    bool edit = false;
    std::string code;

    void Add(std::initializer_list<std::string> more) {
        for (const std::string& l : more) lines.push_back(l);
    }
    void Head() {
        sys::TStringList head;
        common::AddHtmlHead(head);
        for (const std::string& l : head) lines.push_back(l);
    }
    // The footer's lines are settings of their own.
    void Footer() {
        sys::TStringList foot;
        common::AddPageFooter(foot);
        for (const std::string& l : foot) lines.push_back(l);
    }
    void Institution(int entry) {
        if (edit)
            Add({"<div align=\"center\"><b>Лечебно-профилактическое учреждение</b></div>"});
        else
            Add({"<div align=\"center\"><a href=\"dnevnic_" + std::to_string(entry) +
                 "_.htm\" target=\"_blank\"><b>Лечебно-профилактическое учреждение</b></a></div>"});
        Add({"<hr align=\"center\" width=\"100%\" size=\"1\" noshade>"});
        if (!edit) return;
        Add({"<table width=\"100%\">", "<tr>", "<td width=\"24\" valign=\"top\">",
             "<a href=\"" + code + "^0^\" target=\"_parent\"",
             "onMouseOver=\"document.imgx8_8_90.src='../../Chart/image/detail5.gif'\"",
             "onMouseOut=\"document.imgx8_8_90.src='../../Chart/image/detail.gif'\">",
             "<img name=\"imgx8_8_90\" hspace=\"0\" border=\"0\" alt=\"\"",
             "src=\"../../Chart/image/detail.gif\" align=\"middle\" >", "</a>", "</td>",
             "<td valign=\"top\" width=\"98%\">", "<b>Внимание!", "</b><br>",
             "Щелкнув на кнопке слева, Вы можете вызвать для просмотра и последующей вставки все "
             "талоны этого пациента.",
             "</td>", "</tr>", "</table>", "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>"});
    }
    // A row without a link: the plain row on both pages.
    void Plain(const std::string& label, const Lines& values) {
        Add({"<tr>", "<td width=\"30%\" valign=\"top\">", "<b>" + label + "</b>", "</td>",
             "<td width=\"70%\" valign=\"top\">"});
        for (const std::string& v : values) lines.push_back(v);
        Add({"</td>", "</tr>"});
    }
    // A field row: linked on the edit page, plain on the view page.
    void Field(int n, const std::string& label, const Lines& values) {
        if (!edit) return Plain(label, values);
        Add({"<tr>", "<td width=\"30%\" valign=\"top\">", "<a name=\"cont" + std::to_string(n) + "\">",
             "<a href=\"" + code + "^" + std::to_string(n) + "^\" target=\"_parent\">",
             "<b>" + label + "</b>", "</a>", "</td>", "<td width=\"70%\" valign=\"top\">"});
        for (const std::string& v : values) lines.push_back(v);
        Add({"</td>", "</tr>"});
    }
    void Linked(int n, const std::string& line) {
        if (edit)
            Add({"<a name=\"cont" + std::to_string(n) + "\">",
                 "<a href=\"" + code + "^" + std::to_string(n) + "^\" target=\"_parent\">", line, "</a>"});
        else
            Add({line});
    }
    // A bordered item table; rows are given as their cells after the number.
    void Items(const std::vector<std::pair<std::string, std::string>>& heads,
               const std::vector<Lines>& rows) {
        Add({"<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">",
             "<tr>"});
        for (const auto& [w, h] : heads) Add({"<td width=\"" + w + "\" valign=\"top\">", "<b>" + h + "</b>", "</td>"});
        Add({"</tr>"});
        int number = 0;
        for (const Lines& row : rows) {
            Add({"<tr>", "<td width=\"" + heads[0].first + "\" valign=\"top\">", std::to_string(++number), "</td>"});
            for (size_t c = 0; c < row.size(); ++c)
                Add({"<td width=\"" + heads[c + 1].first + "\" valign=\"top\">", row[c], "</td>"});
            Add({"</tr>"});
        }
        Add({"</table>"});
    }
};

const Lines kCard = [] {
    Lines fields;
    std::string line = CouponCard()[0];
    size_t at = 0;
    for (size_t cut; (cut = line.find('^', at)) != std::string::npos; at = cut + 1)
        fields.push_back(line.substr(at, cut - at));
    return fields;
}();

// ---------------------------------------------------------------- the outpatient coupon

Lines TalonRecord(bool everything) {
    Lines r = {"П-000123", "Паспорт", "4005", "123456", "пенсионер", "7", "II гр", "Петров", "Петр",
               "Петрович", "1234", everything ? "1" : "0", "Сидорова", "Анна", "Ивановна", "5678", "ДМС",
               "на дому", "патронаж", "динамическое наблюдение", "Гипертоническая болезнь", "I10",
               "B01.047.01", "хроническое", "взят", everything ? "1" : "0", "бытовая", "1",
               "Сахарный диабет", "E11", "B01.047.02", "острое", "состоит",
               everything ? "01.03.24&I11&Гипертензия&@10.03.24&I20&Стенокардия&@" : "", "открыт",
               everything ? "по уходу" : "заболевание", "Женский", "7 лет",
               everything ? "78-ЛП&000123&05.03.24&@" : "", "Города", "14.03.24"};
    for (int i = 0; i < 7; ++i) r.push_back("");
    r.push_back("0");
    return r;
}

Lines ExpectedTalonPage(const Lines& L, bool edit, int entry) {
    const Lines& f = kCard;
    Page p;
    p.edit = edit;
    p.code = "аж";
    p.Head();
    p.Institution(entry);
    p.Add({"<table width=\"100%\">", "<tr>", "<td width=\"50%\" valign=\"top\">", "<div align=\"center\">",
           "Министерство здравоохранения <br>", "и социального развития РФ<br>", "</div>",
           "Лечебно-профилактическое учреждение<br>", "<br>", "<b>Код ОГРН " + f[3] + "</b>", "</td>",
           "<td width=\"50%\" valign=\"top\">", "<div align=\"center\">", "Приложение 3<br>",
           "к приказу Министерства<br>", "здравоохранения и социального развития<br>",
           "Российской Федерации<br>", "от 22.11.04 № 255<br>", "Медицинская документация<br>",
           "Форма № 025-12/у<br>", "утверждена<br>", "приказом Минздравсоцразвития России<br>",
           "от 22.11.04 № 255<br>", "</div>", "</td>", "</tr>", "</table>"});
    p.Add({"<div align=\"center\">", "<h1>ТАЛОН АМБУЛАТОРНОГО ПАЦИЕНТА</h1>", "</div>",
           "<div align=\"center\">", "<b>Номер медицинской карты </b>" + f[2], "</div>"});
    p.Add({"<table width=\"100%\">"});
    p.Field(1, "Дата", {L[40]});
    p.Plain("1. Код категории льготы", {f[7]});
    p.Plain("2. Номер страхового полиса", {f[6]});
    p.Plain("3. СНИЛС", {f[4]});
    p.Plain("4. Фамилия, имя, отчество", {f[22] + " " + f[23] + " " + f[24] + " "});
    p.Field(2, "4. Пациент код", {L[0]});
    p.Plain("5. Пол", {f[25]});
    p.Plain("6. Дата рождения", {f[26]});
    p.Field(3, "7. Документ, удостоверяющий личность", {L[1] + " " + L[2] + " " + L[3]});
    p.Plain("8. Адрес регистрации по месту жительства",
            {f[8] + "; район " + f[9] + "; населенный пункт " + f[10] + "; улица " + f[11] + "; дом " +
             f[12] + "; кор. " + f[13] + "; кв. " + f[14]});
    p.Field(4, "9. Житель", {L[39]});
    p.Field(5, "10. Социальный статус", {L[4] + " " + L[5]});
    p.Field(6, "11. Инвалидность", {L[6]});
    p.Field(7, "12. Специалист", {L[7] + " " + L[8] + " " + L[9] + ". Код " + L[10]});
    const std::string nurse = L[12] + " " + L[13] + " " + L[14] + ". Код " + L[15];
    if (edit)
        p.Field(8, "13. Специалист(медсестра)", {nurse});
    else if (L[11] == "1")
        p.Plain("13. Специалист", {nurse});
    p.Field(9, "14. Вид оплаты", {L[16]});
    p.Field(10, "15. Место обслуживания", {L[17]});
    p.Field(11, "16. Цель посещения", {L[18]});
    p.Field(12, "17. Результат посещения", {L[19]});
    p.Field(13, "18. Диагноз код МКБ", {L[21] + " " + L[20]});
    p.Plain("19. Код медицинской услуги", {L[22]});
    p.Plain("20. Характер заболевания", {L[23]});
    p.Plain("21. Диспансерный учет", {L[24]});
    if (L[25] == "1") p.Plain("22. Травма", {L[26]});
    p.Field(14, "23. Диагноз код МКБ", {L[29] + " " + L[28]});
    p.Plain("24. Код медицинской услуги", {L[30]});
    p.Plain("25. Характер заболевания", {L[31]});
    p.Plain("26. Диспансерный учет", {L[32]});
    p.Add({"</table>"});
    p.Linked(15, "<b>27. Заполняется только при изменении диагноза</b>");
    std::vector<Lines> changes;
    if (!L[33].empty()) changes = {{"01.03.24", "I11", "Гипертензия"}, {"10.03.24", "I20", "Стенокардия"}};
    p.Items({{"3%", "№"}, {"10%", "Дата"}, {"10%", "Код МКБ"}, {"77%", "Диагноз"}}, changes);
    p.Add({"<table width=\"100%\">"});
    p.Field(16, "28. Документ временной нетрудоспособности", {L[34]});
    p.Field(17, "29. Причина выдачи", {L[35]});
    if (L[35] == "по уходу")
        p.Field(18, edit ? "29.1 Пол и возраст" : "29.1 По уходу", {L[36] + "<br>", L[37] + "<br>"});
    p.Add({"</table>"});
    p.Linked(19, "<b>30. Рецептурный бланк</b>");
    std::vector<Lines> blanks;
    if (!L[38].empty()) blanks = {{"78-ЛП", "000123", "05.03.24"}};
    p.Items({{"3%", "№"}, {"10%", "серия"}, {"10%", "номер"}, {"77%", "Дата"}}, blanks);
    p.Footer();
    return p.lines;
}

void ExpectLines(const Lines& got, const Lines& want) {
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        ASSERT_EQ(got[i], want[i]) << "line " << i;
    EXPECT_EQ(got.size(), want.size());
}

class CouponPagesTest : public CouponTest {};

TEST_F(CouponPagesTest, TalonPagesAreTheFormsMarkupWithTheirOptionalRows) {
    for (bool everything : {true, false}) {
        SCOPED_TRACE(everything ? "nurse, injury, care, tables" : "none of them");
        const Lines record = TalonRecord(everything);
        PutEntry(9, 0, "01.03.24", TalonRecord(true));
        PutEntry(9, 1, "14.03.24", record);
        ShowCoupon(9, 1);
        ExpectLines(root.ReadLines("Base\\sh_all\\tmp_1.htm"), ExpectedTalonPage(record, true, 1));
        Talon().ToolButton2.Click();  // the save writes both entries' view pages
        ExpectLines(root.ReadLines("Basehtm\\2024\\9\\dnevnic_1_.htm"), ExpectedTalonPage(record, false, 1));
        ExpectLines(root.ReadLines("Basehtm\\2024\\9\\dnevnic_0_.htm"),
                    ExpectedTalonPage(TalonRecord(true), false, 0));
        EXPECT_EQ(root.ReadFile("Basehtm\\2024\\9\\main.css"), root.ReadFile("Base\\main.css"));
        EXPECT_EQ(Record(9, 1), record) << "the save wrote back what it loaded";
    }
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(CouponPagesTest, TalonPagesNeedTheCardAndTheRecord) {
    PutEntry(9, 0, "01.03.24", TalonRecord(true));
    PutEntry(9, 1, "02.03.24");  // no record
    PutEntry(9, 2, "03.03.24", TalonRecord(false));
    ShowCoupon(9, 1);
    EXPECT_NE(EditPageText().find(wardbook::kNoDocumentText), std::string::npos);
    wardbook::WriteTalonViews();
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\9\\dnevnic_0_.htm"));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\9\\dnevnic_1_.htm"));
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\9\\dnevnic_2_.htm"));

    // Without the card's files, or without a chosen entry, both coupons'
    // edit pages say there is no document: the page of another document,
    // with its live links, never stays.
    ShowCoupon(9, 0);
    sys::DeleteFile(root.PathOf("Basehtm\\ambcart1.txt"));
    for (void (*write)() : {wardbook::WriteTalonEditPage, wardbook::WriteRegionalTalonEditPage}) {
        root.WriteFile("Base\\sh_all\\tmp_1.htm", "<a href=\"аж^1^\" target=\"_parent\">прежний талон</a>\r\n");
        write();
        EXPECT_NE(EditPageText().find(wardbook::kNoDocumentText), std::string::npos);
        EXPECT_EQ(EditPageText().find("прежний талон"), std::string::npos);
    }
    root.WriteFile("Basehtm\\ambcart1.txt", "");

    // A damaged item row prints the fields it has; the other entries go on.
    Lines damaged = TalonRecord(true);
    damaged[33] = "01.03.24&@";
    PutEntry(9, 1, "02.03.24", damaged);
    wardbook::WriteTalonViews();
    const std::string page = root.ReadFile("Basehtm\\2024\\9\\dnevnic_1_.htm");
    EXPECT_NE(page.find("01.03.24\r\n</td>\r\n<td width=\"10%\" valign=\"top\">\r\n\r\n</td>"), std::string::npos);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// ---------------------------------------------------------------- the regional coupon

Lines RegionalRecord(bool everything) {
    Lines r = {"000457", "13.03.24", "Села", "Санкт-Петербург", "есть", "ЛО-12", "01.01.24", "31.12.24",
               "Паспорт", "4005", "123456", "ветеран труда", "подтверждена", "3",
               everything ? "I10&Гипертоническая болезнь&27&1&3&1&4&2&открыт&заболевание&@" : "",
               everything ? "1" : "0", "промышленная", everything ? "1" : "0", "злоупотребление",
               // An empty flag is not "0": its kind shows.
               everything ? "" : "0", "группа риска", "0", "злоупотребление", "диспансерное наблюдение",
               everything ? "11.03.24&Прием терапевта&27&1043&@12.03.24&ЭКГ&31&2001&@" : "", "бюджет", "3",
               "2", "1", everything ? "ревакцинация&10.03.24&грипп&@" : "", "01.03.24", "04.03.24",
               "не законченный", "улучшение", "переезд", "14.03.24", "Смирнов", "Олег", "Ильич", "нет"};
    for (int i = 0; i < 6; ++i) r.push_back("");
    r.push_back("0");
    return r;
}

Lines ExpectedRegionalPage(const Lines& L, const Lines& f, bool edit, int entry) {
    Page p;
    p.edit = edit;
    p.code = "аз";
    p.Head();
    p.Institution(entry);
    p.Add({"<table width=\"100%\">", "<tr>", "<td width=\"50%\" valign=\"top\">",
           "Лечебно-профилактическое учреждение<br>", "<br>", "<b>Код ОГРН " + f[3] + "</b>", "</td>", "</tr>",
           "</table>"});
    p.Add({"<div align=\"center\">"});
    p.Linked(1, "<h1>ТАЛОН АМБУЛАТОРНОГО ПАЦИЕНТА № " + L[0] + "</h1>");
    p.Add({"</div>", "<div align=\"center\">"});
    p.Linked(2, "<b>от " + L[1] + "</b>");
    p.Add({"</div>"});
    const auto address = [&f](int first) {
        Page t;
        t.Add({"<table width=\"100%\">"});
        const char* labels[] = {"Регион", "Район", "Населенный пункт", "Улица", "Дом", "кор", "кв"};
        for (int i = 0; i < 7; ++i) t.Plain(labels[i], {f[static_cast<size_t>(first + i)]});
        t.Add({"</table>"});
        return t.lines;
    };
    p.Add({"<table width=\"100%\">"});
    p.Plain("1. Фамилия, имя, отчество", {f[22] + " " + f[23] + " " + f[24] + " "});
    p.Plain("2. Дата рождения", {f[26]});
    p.Plain("3. Пол", {f[25]});
    p.Plain("4. Адрес регистрации", address(15));
    p.Field(3, "5. Житель", {L[2]});
    p.Plain("6. Адрес фактического проживания", address(8));
    p.Field(4, "6. Прикреплен к данному МУЗ", {L[39]});
    p.Field(5, "7. Место работы", f[32].empty() ? Lines{} : Lines{L[3] + "<br>", f[32]});
    p.Field(6, "8. Профессиональная вредность", {L[4]});
    p.Field(7, "9. Страховой полис",
            {"СМО " + f[5] + "Серия " + L[5] + "Номер " + f[6] + "Дата начала " + L[6] + "Дата завершения " + L[7]});
    p.Field(8, "10. Документ", {L[8] + " Серия " + L[9] + " Номер " + L[10]});
    p.Field(9, "11. Категории льготы", {L[11]});
    p.Field(10, "12. Инвалидность", f[44] == "1" ? Lines{"Группа " + f[36] + "<br>", L[12]} : Lines{"нет"});
    p.Field(11, "13. Группа здоровья по допол. дисп.", {L[13]});
    p.Add({"</table>"});
    if (edit) p.Linked(12, "<b>Таблица</b>");
    std::vector<Lines> diseases;
    if (!L[14].empty())
        diseases = {{"I10", "Гипертоническая болезнь", "1", "3", "1", "4", "2", "открыт", "заболевание"}};
    p.Items({{"3%", "№"}, {"3%", "МКБ"}, {"44%", "Диагноз"}, {"5%", "Характер заболевания"},
             {"5%", "Диспансерный учет"}, {"5%", "Причина снятия"}, {"5%", "Направление на стац лечение"},
             {"5%", "Сан курортное лечение"}, {"20%", "Лист ВН"}, {"5%", "Причина ВН"}},
            diseases);
    p.Add({"<table width=\"100%\">"});
    p.Field(13, "14. Вид травмы", L[15] == "0" ? Lines{"<b>нет</b>"} : Lines{L[16], "<br>производственная"});
    p.Field(14, "15. Алкоголь", {L[17] == "0" ? "<b>нет</b>" : L[18]});
    p.Field(15, "16. Курение", {L[19] == "0" ? "<b>нет</b>" : L[20]});
    p.Field(16, "16. Наркологическая зависимость", {L[21] == "0" ? "<b>нет</b>" : L[22]});
    p.Field(17, "17. Повод обращения", {L[23]});
    p.Add({"</table>"});
    p.Linked(18, "<b>18. Медицинские услуги</b>");
    std::vector<Lines> services;
    if (!L[24].empty())
        services = {{"11.03.24", "Прием терапевта", "27", "1043"}, {"12.03.24", "ЭКГ", "31", "2001"}};
    p.Items({{"3%", "№"}, {"17%", "Дата"}, {"33%", "Наименование услуги"}, {"33%", "Код специалиста"},
             {"33%", "Код врача"}},
            services);
    p.Add({"<table width=\"100%\">"});
    p.Field(19, "19. Вид оплаты", {L[25]});
    p.Field(20, std::string(edit ? "20" : "19") + ". Число посещений по ценновым группам",
            {"А " + L[26] + ",Б " + L[27] + ",В " + L[28]});
    p.Add({"</table>"});
    p.Linked(21, "<b>21. Выполнена иммунизация</b>");
    std::vector<Lines> vaccinations;
    if (!L[29].empty()) vaccinations = {{"ревакцинация", "10.03.24", "грипп"}};
    p.Items({{"10%", "№"}, {"30%", "Вид"}, {"30%", "Дата"}, {"30%", "заболевание"}}, vaccinations);
    p.Add({"<table width=\"100%\">"});
    p.Field(22, "22. Дата последней ФЛГ", {L[30]});
    p.Field(23, "22. Цитологическое обследование", {L[31]});
    p.Field(24, "23. Законченность случая", {L[32]});
    p.Field(25, "24. Результат законченного случая", {L[33]});
    p.Field(26, "25. Причина не законченности случая", {L[34]});
    p.Field(27, "26. Дата", {L[35]});
    p.Add({"</table>"});
    p.Add({"<br><table width=\"100%\" >", "<tr>", "<td width=\"20%\" valign=\"top\">"});
    p.Linked(28, "<b>Врач</b>");
    p.Add({"</td>", "<td width=\"20%\" valign=\"top\">", "</td>", "<td width=\"60%\" valign=\"top\">",
           L[36] + " " + L[37] + " " + L[38] + " ", "</td>", "</tr>", "</table>"});
    p.Footer();
    return p.lines;
}

TEST_F(CouponPagesTest, RegionalTalonPagesAreTheFormsMarkupWithTheirOptionalValues) {
    // The second variant: no workplace and no disability on the card.
    Lines bare = kCard;
    bare[32] = "";
    bare[44] = "0";
    std::string bareLine;
    for (const std::string& v : bare) bareLine += v + "^";
    for (bool everything : {true, false}) {
        SCOPED_TRACE(everything ? "tables, flags and card values" : "none of them");
        const Lines& card = everything ? kCard : bare;
        root.WriteLines("Basehtm\\ambcart.txt", {everything ? CouponCard()[0] : bareLine});
        const Lines record = RegionalRecord(everything);
        PutEntry(10, 0, "13.03.24", record);
        ShowCoupon(10, 0);
        ExpectLines(root.ReadLines("Base\\sh_all\\tmp_1.htm"), ExpectedRegionalPage(record, card, true, 0));
        // The save writes a flag the holder reads as off as "0".
        Regional().ToolButton2.Click();
        Lines saved = record;
        saved[19] = "0";
        EXPECT_EQ(Record(10, 0), saved);
        ExpectLines(root.ReadLines("Basehtm\\2024\\10\\dnevnic_0_.htm"),
                    ExpectedRegionalPage(saved, card, false, 0));
    }
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
