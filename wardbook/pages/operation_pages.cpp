// The operation list and description pages.
#include "wardbook/pages/operation_pages.h"

#include <string>
#include <vector>

#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/operation_captions.h"
#include "wardbook/pages/operation_page_frame.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

namespace op = opline;
const char* const kCode = "y";

std::string PagePath(const std::string& name) { return WorkingFolder() + "\\" + name; }

std::string Numbered(const char* stem, int i) { return stem + sys::IntToStr(i) + ".htm"; }

// The four teams: their heading and what follows each row number.
struct Team {
    const char* heading;
    const char* role;
};
constexpr Team kTeams[] = {
    {"Хирурги", ". хирург</b>"},
    {"Ассистенты", ". ассистент</b>"},
    {"Анестезиологи", ". анестезиолог</b>"},
    {"Медсестры", ". медсестра</b>"},
};

std::string TeamHeading(const Team& team) {
    return std::string("<div align=\"left\"><b>") + team.heading + "</b></div>";
}

// The members of a team numbered from 1, when there are any.
void AddTeamTable(sys::TStringList& page, const Team& team, const std::string& field) {
    if (field.empty()) return;
    sys::TStringList names;
    common::SplitString("%", field, names);
    page.Add("<table width=\"100%\">");
    for (int k = 0; k < names.Count(); ++k) {
        page.Add("<tr>");
        page.Add("<td width=\"30%\" valign=\"top\">");
        page.Add("<b>" + sys::IntToStr(k + 1) + team.role);
        page.Add("</td>");
        page.Add("<td width=\"20%\" valign=\"top\">");
        page.Add("</td>");
        page.Add("<td width=\"50%\" valign=\"top\">");
        page.Add(names[k]);
        page.Add("</td>");
        page.Add("</tr>");
    }
    page.Add("</table>");
}

void AddTeamsHeading(sys::TStringList& page) {
    page.Add(kRuleLine);
    page.Add("<div align=\"center\"><h3>");
    page.Add(opcap::kGroupBox197);
    page.Add("</h3></div>");
}

std::vector<std::string> Diagnosis(const sys::TStringList& f, int text, int code) {
    return {f[text], "<br>", f[code]};
}

std::vector<std::string> BloodHeading() {
    return {"<div align=\"left\"><b>", opcap::kGroupBox203, "</b></div>"};
}

// The five free texts after table B: caption and field.
struct FreeText {
    const char* caption;
    int field;
    int anchor;
    int edit;
    const char* m;
};
constexpr FreeText kFreeTexts[] = {
    {opcap::kGroupBox198, op::kAnaesthesia, 6, 10, "94"}, {opcap::kGroupBox199, op::kAccess, 6, 12, "95"},
    {opcap::kGroupBox200, op::kCourse, 7, 14, "96"},      {opcap::kGroupBox201, op::kRemarks, 8, 16, "97"},
    {opcap::kGroupBox202, op::kSpecimen, 9, 18, "98"},
};

void BuildView(const TOperationPageInput& in, int i, sys::TStringList& page) {
    const sys::TStringList f = in.Fields(ofDescription, i);
    AddOperationViewStart(page, Numbered("operation_", i));
    AddOperationHeading(page, opcap::kTabSheet18);
    page.Add("<div align=\"center\">");
    page.Add(f[op::kDate]);
    page.Add("</div>");

    page.Add("<table width=\"100%\">");
    AddOperationViewRow(page, opcap::kGroupBox358, {f[op::kEnd]});
    AddPatientNameRow(page, in.card);
    AddCardNumberRow(page, in.card);
    AddBirthDateRow(page, in.card);
    page.Add("</table>");
    page.Add(kRuleLine);
    page.Add("<table width=\"100%\">");
    AddOperationViewRow(page, opcap::kGroupBox191, {f[op::kKind]});
    AddOperationViewRow(page, opcap::kGroupBox196, {f[op::kName]});
    if (!f[op::kRefinement].empty())
        AddOperationViewRow(page, "Уточнение описания операции", {f[op::kRefinement]});
    AddOperationViewRow(page, opcap::kLabel88, Diagnosis(f, op::kDiagnosisBefore, op::kDiagnosisBeforeCode));
    AddOperationViewRow(page, opcap::kLabel89, Diagnosis(f, op::kDiagnosisAfter, op::kDiagnosisAfterCode));
    page.Add("</table>");
    page.Add(kRuleLine);
    for (const FreeText& t : kFreeTexts) {
        page.Add("<table width=\"100%\">");
        AddOperationViewRow(page, t.caption, {f[t.field]});
        page.Add("</table>");
    }
    for (const std::string& line : BloodHeading()) page.Add(line);
    page.Add("<table width=\"100%\">");
    AddOperationViewRow(page, opcap::kLabel90, {f[op::kBloodAmount]});
    AddOperationViewRow(page, opcap::kLabel91, {f[op::kBloodGroup]});
    AddOperationViewRow(page, opcap::kLabel92, {f[op::kRhesus]});
    page.Add("</table>");

    AddTeamsHeading(page);
    for (int k = 0; k < 4; ++k) {
        page.Add(TeamHeading(kTeams[k]));
        AddTeamTable(page, kTeams[k], f[op::kSurgeons + k]);
    }
    common::AddPageFooter(page);
}

void BuildEdit(const TOperationPageInput& in, int i, sys::TStringList& page) {
    const sys::TStringList f = in.Fields(ofDescription, i);
    common::AddHtmlHead(page);
    page.Add(SectionAnchor(0));
    page.Add(std::string("<div align=\"Left\"><a href=\"") + CommandHref(kCode, 0) +
             "\" ><b>Щелкнув здесь, Вы можете вызвать редактор образцов заполнения всех полей \"Описания "
             "операции\"</b></a></div>");
    page.Add(kRuleLine);
    AddOperationHeading(page, opcap::kTabSheet18);
    page.Add("<div align=\"center\">");
    page.Add(CommandLink(kCode, 1) + "<b>");
    page.Add("Дата " + f[op::kDate]);
    page.Add("</b></a>");
    page.Add("</div>");

    const auto linked = [](int n, const std::string& label, bool bold = true) {
        return LinkedLabel(kCode, n, -1, label, bold);
    };
    const auto plain = [](const std::string& label) { return std::vector<std::string>{"<b>" + label + "</b>"}; };
    page.Add("<table width=\"100%\">");
    AddOperationIconRow(page, kCode, -1, -1, -1, "", linked(25, opcap::kGroupBox357), {f[op::kStart]});
    AddOperationIconRow(page, kCode, -1, -1, -1, "", linked(26, opcap::kGroupBox358), {f[op::kEnd]});
    AddOperationIconRow(page, kCode, -1, -1, -1, "",
                        linked(27, "<b>Тип операции и поля обязательные для заполнения, но не видимые в отчете</b>",
                               false),
                        {f[op::kKind]});
    AddOperationIconRow(page, kCode, -1, -1, -1, "", plain("Ф.И.О. оперируемого"), {PatientName(in.card)});
    page.Add("</table>");
    page.Add(kRuleLine);
    page.Add("<table width=\"100%\">");
    AddOperationIconRow(page, kCode, 2, 2, 3, "90", plain(opcap::kGroupBox196), {f[op::kName]});
    AddOperationIconRow(page, kCode, 3, 4, 5, "91", plain("Уточнение описания операции"), {f[op::kRefinement]});
    AddOperationIconRow(page, kCode, 4, 6, 7, "92", plain(opcap::kLabel88),
                        Diagnosis(f, op::kDiagnosisBefore, op::kDiagnosisBeforeCode));
    AddOperationIconRow(page, kCode, 5, 8, 9, "93", plain(opcap::kLabel89),
                        Diagnosis(f, op::kDiagnosisAfter, op::kDiagnosisAfterCode));
    page.Add("</table>");
    page.Add(kRuleLine);
    for (const FreeText& t : kFreeTexts) {
        page.Add("<table width=\"100%\">");
        AddOperationIconRow(page, kCode, t.anchor, t.edit, t.edit + 1, t.m, plain(t.caption), {f[t.field]});
        page.Add("</table>");
    }
    page.Add("<table width=\"100%\">");
    AddOperationIconRow(page, kCode, 10, -1, 20, "99", BloodHeading(), {});
    page.Add("</table>");
    page.Add("<table width=\"100%\">");
    AddOperationIconRow(page, kCode, -1, -1, -1, "", plain(opcap::kLabel90), {f[op::kBloodAmount]});
    AddOperationIconRow(page, kCode, -1, -1, -1, "", plain(opcap::kLabel91), {f[op::kBloodGroup]});
    AddOperationIconRow(page, kCode, -1, -1, -1, "", plain(opcap::kLabel92), {f[op::kRhesus]});
    page.Add("</table>");

    AddTeamsHeading(page);
    for (int k = 0; k < 4; ++k) {
        page.Add("<table width=\"100%\">");
        page.Add("<tr>");
        page.Add("<td width=\"24\" valign=\"top\">");
        page.Add(SectionAnchor(11 + k));
        AddIconLink(page, kCode, 21 + k, "img8_9_" + sys::IntToStr(910 + k), true, true);
        page.Add("</td>");
        page.Add("<td width=\"30%\" valign=\"top\">");
        page.Add(TeamHeading(kTeams[k]));
        page.Add("</td>");
        page.Add("<td width=\"20%\">");
        page.Add("</td>");
        page.Add("</tr>");
        page.Add("</table>");
        AddTeamTable(page, kTeams[k], f[op::kSurgeons + k]);
    }
    common::AddPageFooter(page);
}

void Build(const TOperationPageInput& in, int i, bool edit, sys::TStringList& page) {
    if (edit)
        BuildEdit(in, i, page);
    else
        BuildView(in, i, page);
}

}  // namespace

void WriteOperationListPage() {
    TOperationPageInput in;
    if (!ReadOperationPageInput(false, {ofDescription}, in)) return;
    sys::TStringList page;
    AddOperationViewStart(page, "operation.htm");
    AddOperationHeading(page, "Операции");
    const sys::TStringList& lines = in.lines[ofDescription];
    for (int i = 0; i < lines.Count(); ++i) {
        const sys::TStringList f = in.Fields(ofDescription, i);
        const std::string links[] = {
            "<a href=\"" + Numbered("operation_", i) + "\" >Описание операции</a>",
            "<a href=\"" + Numbered("epi_oper_", i) + "\" >Предоперационный эпикриз</a>",
            "<a href=\"" + Numbered("oslog_all_", i) + "\" >Послеоперационные осложнения</a>",
        };
        page.Add("<table width=\"100%\">");
        for (int row = 0; row < 4; ++row) {
            page.Add("<tr>");
            page.Add("<td width=\"20%\" valign=\"top\">");
            if (row == 0) page.Add("<b>" + f[op::kDate] + "</b>");
            page.Add("</td>");
            page.Add("<td width=\"80%\" valign=\"top\">");
            page.Add(row == 0 ? f[op::kName] : links[row - 1]);
            page.Add("</td>");
            page.Add("</tr>");
        }
        page.Add("</table>");
    }
    common::AddPageFooter(page);
    WritePage(PagePath("operation.htm"), page);
}

void WriteOperationViews() { WriteOperationViewPages(ofDescription, {ofDescription}, "operation_", Build); }

void WriteOperationEditPage() { WriteOperationEditPageOf(ofDescription, {ofDescription}, Build); }

}  // namespace wardbook
