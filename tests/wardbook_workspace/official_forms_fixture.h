// The workspace with the control card and directions holders, their
// navigators, table editors and popups as the program creates them, the
// shared editors they open, and stand-ins for the editors still to come
// (doctor picker, ICD-10 picker, templates, reference books, earlier
// documents). The card in Basehtm has every field filled; the institution
// lines are set.
#pragma once

#include <algorithm>

#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "wardbook/documents/control_card_form.h"
#include "wardbook/documents/direction_form.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/compilation_date_popup.h"
#include "wardbook/editors/control_card_tables.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/pages/page_frame.h"
#include "workspace_fixture.h"

namespace wstest {

inline const char* const kInstitution = "Поликлиника №3";
inline const char* const kInstitutionAddress = "г. Луга, ул. Мира, 5";
inline const char* const kRuleLine = "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>";

// The card of the checked-out patient: field i holds "к<i>" but for the
// fields the pages name.
inline Lines CardFields() {
    Lines f;
    for (int i = 0; i < 45; ++i) f.push_back("к" + std::to_string(i));
    f[2] = "1234";
    f[3] = "1027700132195";
    f[6] = "7801 123456";
    f[7] = "081";
    f[22] = "Иванов";
    f[23] = "Пётр";
    f[24] = "Сидорович";
    f[25] = "Мужской";
    f[26] = "12.04.56";
    f[32] = "Завод";
    f[37] = "слесарь";
    f[38] = "мастер";
    return f;
}

inline std::string Joined(const Lines& fields, const std::string& sep) {
    std::string out;
    for (const std::string& f : fields) out += f + sep;
    return out;
}

inline Lines HeadLines() {
    sys::TStringList l;
    common::AddHtmlHead(l);
    return Lines(l.begin(), l.end());
}

inline Lines FooterLines() {
    sys::TStringList l;
    common::AddPageFooter(l);
    return Lines(l.begin(), l.end());
}

// The first line where two pages part, for a readable failure.
inline ::testing::AssertionResult SamePage(const Lines& page, const Lines& expected) {
    const size_t n = std::min(page.size(), expected.size());
    for (size_t i = 0; i < n; ++i)
        if (page[i] != expected[i])
            return ::testing::AssertionFailure() << "line " << i << ": \"" << page[i] << "\", expected \""
                                                 << expected[i] << "\"";
    if (page.size() != expected.size())
        return ::testing::AssertionFailure() << page.size() << " lines, expected " << expected.size();
    return ::testing::AssertionSuccess();
}

// The markup of the page frame, written out as the pages must carry it.
namespace markup {

inline void Append(Lines& page, const Lines& more) { page.insert(page.end(), more.begin(), more.end()); }

inline Lines ViewRow(const std::string& label, const std::string& value, const char* w1 = "30%",
                     const char* w2 = "70%") {
    return {"<tr>", std::string("<td width=\"") + w1 + "\" valign=\"top\">", "<b>" + label + "</b>", "</td>",
            std::string("<td width=\"") + w2 + "\" valign=\"top\">", value, "</td>", "</tr>"};
}

inline Lines EditRow(const std::string& code, int n, int anchor, const std::string& label,
                     const std::string& value, const char* w1 = "30%", const char* w2 = "70%") {
    return {"<tr>", std::string("<td width=\"") + w1 + "\" valign=\"top\">",
            "<a name=\"cont" + std::to_string(anchor) + "\">",
            "<a href=\"" + code + "^" + std::to_string(n) + "^\" target=\"_parent\">", "<b>" + label + "</b>",
            "</a>", "</td>", std::string("<td width=\"") + w2 + "\" valign=\"top\">", value, "</td>", "</tr>"};
}

inline Lines IconRow(const std::string& code, int anchor, int n, int p, const std::string& m,
                     const std::string& label, const std::string& value) {
    const std::string e = "img8_8_" + m, k = "img8_9_" + m;
    return {"<tr>", "<td width=\"24\">", "<a name=\"cont" + std::to_string(anchor) + "\">",
            "<a href=\"" + code + "^" + std::to_string(n) + "^\" target=\"_parent\"",
            "onMouseOver=\"document." + e + ".src='../../Chart/image/detail5.gif'\"",
            "onMouseOut=\"document." + e + ".src='../../Chart/image/detail.gif'\">",
            "<img name=\"" + e + "\" hspace=\"0\" border=\"0\"", "src=\"../../Chart/image/detail.gif\" align=\"middle\" >",
            "</a>", "<a href=\"" + code + "^" + std::to_string(p) + "^\" target=\"_parent\"",
            "onMouseOver=\"document." + k + ".src='../../Chart/image/choose.gif'\"",
            "onMouseOut=\"document." + k + ".src='../../Chart/image/detail_0.gif'\">",
            "<img name=\"" + k + "\" hspace=\"0\" border=\"0\"", "src=\"../../Chart/image/detail_0.gif\" align=\"middle\" >",
            "</a>", "</td>", "<td width=\"30%\" valign=\"top\">", "<b>" + label + "</b>", "</td>",
            "<td width=\"70%\" valign=\"top\">", value, "</td>", "</tr>"};
}

inline Lines Banner(const std::string& code, int n, const std::string& hint) {
    return {"<table width=\"100%\">", "<tr>", "<td width=\"24\" valign=\"top\">",
            "<a href=\"" + code + "^" + std::to_string(n) + "^\" target=\"_parent\"",
            "onMouseOver=\"document.imgx8_8_90.src='../../Chart/image/detail5.gif'\"",
            "onMouseOut=\"document.imgx8_8_90.src='../../Chart/image/detail.gif'\">",
            "<img name=\"imgx8_8_90\" hspace=\"0\" border=\"0\" alt=\"\"",
            "src=\"../../Chart/image/detail.gif\" align=\"middle\" >", "</a>", "</td>",
            "<td valign=\"top\" width=\"98%\">", "<b>Внимание!", "</b><br>", hint, "</td>", "</tr>", "</table>",
            kRuleLine};
}

// Forms 030/у-04 (ministry "... РФ", appendix 4) and 057/у-04 (appendix 5).
inline Lines OfficialHeader(bool direction, const std::string& name, const std::string& address,
                            const std::string& ogrn) {
    return {"<table width=\"100%\">", "<tr>", "<td width=\"50%\" valign=\"top\">", "<div align=\"center\">",
            "Министерство здравоохранения <br>",
            direction ? "и социального развития<br>" : "и социального развития РФ<br>", "</div>",
            name + "<br>", address + "<br>", "<b>Код ОГРН " + ogrn + "</b>", "</td>",
            "<td width=\"50%\" valign=\"top\">", "<div align=\"center\">",
            direction ? "Приложение 5<br>" : "Приложение 4<br>", "к приказу Министерства<br>",
            "здравоохранения и социального развития<br>", "Российской Федерации<br>", "от 22.11.04 № 255<br>",
            "Медицинская документация<br>", direction ? "Форма № 057/у-04<br>" : "Форма № 030/у-04<br>",
            "утверждена<br>", "приказом Минздравсоцразвития России<br>", "от 22.11.04 № 255<br>", "</div>",
            "</td>", "</tr>", "</table>"};
}

inline Lines Title(const std::string& title) { return {"<div align=\"center\">", "<h1>" + title + "</h1>", "</div>"}; }

inline std::string InstitutionLine(const std::string& href) {
    if (href.empty()) return std::string("<div align=\"center\"><b>") + kInstitution + "</b></div>";
    return "<div align=\"center\"><a href=\"" + href + "\" target=\"_blank\"><b>" + kInstitution + "</b></a></div>";
}

inline std::string Address(const Lines& f) {
    return f[8] + "; район " + f[9] + "; населенный пункт " + f[10] + "; улица " + f[11] + "; дом " + f[12] +
           "; кор. " + f[13] + "; кв. " + f[14];
}

}  // namespace markup

class OfficialFormsTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        root.WriteLines("Base\\settings.txt", {std::string("institution_name=") + kInstitution,
                                               std::string("institution_address=") + kInstitutionAddress});
        root.WriteLines("Basehtm\\ambcart.txt", {Joined(CardFields(), "^")});
        auto& app = *ui::Application;
        // The program's order for the forms made here.
        app.CreateForm(wardbook::Form4);
        app.CreateForm(wardbook::Form29);
        app.CreateForm(wardbook::Form21);
        app.CreateForm(wardbook::Form36);
        app.CreateForm(wardbook::Form13);
        app.CreateForm(wardbook::Form15);
        app.CreateForm(wardbook::Form17);
        app.CreateForm(wardbook::Form18);
        app.CreateForm(wardbook::Form22);
        app.CreateForm(wardbook::Form23);
        app.CreateForm(wardbook::Form26);
    }

    // The shared editors still to come, stood in: the doctor picker's role
    // list, the ICD-10 picker's list and caption action, the templates'
    // group list (its click logged) and their band, hidden.
    struct Pickers {
        ui::TComboBox& role;
        ui::TComboBox& diagnoses;
        ui::TComboBox& groups;
        ui::TPanel& band;
    };
    static Pickers StandInPickers() {
        const auto list = [](const char* form, const char* item, int count) -> ui::TComboBox& {
            ui::TComboBox& combo = StandIn::Of(form).Control<ui::TComboBox>("ComboBox1");
            for (int i = 0; i < count; ++i) combo.Items().Add(item + std::to_string(i));
            return combo;
        };
        ui::TComboBox& role = list("TForm12", "роль ", 15);
        ui::TComboBox& diagnoses = list("TForm16", "вид ", 25);
        StandIn::Of("TForm16").Action("ActCaptionForm");
        ui::TComboBox& groups = list("TForm19", "группа ", 46);
        groups.OnClick = [&groups] { StandIn::Log().push_back("groups " + std::to_string(groups.ItemIndex())); };
        ui::TPanel& band = StandIn::Of("TForm19").Control<ui::TPanel>("CoolBar4");
        band.Hide();
        return {role, diagnoses, groups, band};
    }

    wardbook::TForm15& Card() { return *wardbook::Form15; }
    wardbook::TForm13& Direction() { return *wardbook::Form13; }

    Path CardYear(const std::string& year = kYear) { return {"Карты и талоны", "Диспансерного наблюдения", year}; }
    Path DirectionYear(int type, const std::string& year = kYear) {
        static const char* const kinds[] = {"Направление на госпитализацию", "Направление на обследование",
                                            "Направление на консультацию"};
        return {"Направления", kinds[type - 11], year};
    }
    // The tree rebuilt and entry n under the year node chosen.
    void ShowEntry(const Path& year, int n) {
        W().ActLoadTW();
        Click(year);
        ui::TTreeNode* node = Node(year);
        ASSERT_NE(node, nullptr);
        ASSERT_LT(n, node->Count());
        Path entry = year;
        entry.push_back(node->Item(n)->Text());
        Click(entry);
    }
    Lines PageLines(const std::string& relative) { return sys::SplitLines(root.ReadFile(relative)); }
    Lines EditPageLines() { return PageLines("Base\\sh_all\\tmp_1.htm"); }
    Lines ViewPageLines(int type, int n, const std::string& year = kYear) {
        return PageLines("Basehtm\\" + year + "\\" + std::to_string(type) + "\\dnevnic_" + std::to_string(n) +
                         "_.htm");
    }
    // The calendar played: the day picked, "Вставить".
    void PickDate(int day, int month, int year) {
        host.OnModal("TForm29", [=](ui::TForm&) {
            wardbook::Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(year, month, day));
            wardbook::Form29->ToolButton2.UserClick();
        });
    }
    // The text editor played: its text replaced, "Закрыть" inserts.
    void TypeText(const std::string& text, std::string* received = nullptr) {
        host.OnModal("TForm21", [=](ui::TForm&) {
            if (received) *received = wardbook::Form21->Memo1.Text();
            wardbook::Form21->Memo1.SetText(text);
            wardbook::Form21->ToolButton1.UserClick();
        });
    }
    void Choose(int index) {
        host.OnModal("TForm36", [=](ui::TForm&) {
            wardbook::Form36->ComboBox1.UserSelect(index);
            wardbook::Form36->ToolButton1.UserClick();
        });
    }
};

}  // namespace wstest
