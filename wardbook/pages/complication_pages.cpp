// The postoperative complication pages.
#include "wardbook/pages/complication_pages.h"

#include <iterator>
#include <string>
#include <vector>

#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/operation_captions.h"
#include "wardbook/pages/official_form_entry.h"
#include "wardbook/pages/operation_page_frame.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

namespace op = opline;
const char* const kCode = "п";
const char* const kTitle = "Послеоперационные осложнения";
const char* const kNone = "нет";

using Lines = std::vector<std::string>;

// The links of the edit page and their anchors, link 1 first.
constexpr int kAnchors[] = {0, 1, 2, 2, 3, 4, 6, 7, 8, 9, 10};

class TComplicationPage {
public:
    TComplicationPage(const TOperationPageInput& in, int i, sys::TStringList& page)
        : in_(in), c_(in.Fields(ofComplications, i)), o_(in.Fields(ofDescription, i)), page_(page) {}

    void Build(bool edit, int i) {
        if (edit) {
            common::AddHtmlHead(page_);
            page_.Add(PlainInstitutionLine());
            page_.Add(kRuleLine);
            page_.Add("<div align=\"center\">");
            page_.Add("<h1>");
        } else {
            AddOperationViewStart(page_, "oslog_all_" + sys::IntToStr(i) + ".htm");
            page_.Add("<div align=\"center\">");
            page_.Add("<a href=\"operation_" + sys::IntToStr(i) + ".htm\"><h1>");
        }
        page_.Add(kTitle);
        page_.Add(edit ? "</h1></div>" : "</h1></a></div>");

        page_.Add("<table width=\"100%\">");
        AddPatientNameRow(page_, in_.card);
        AddOperationViewRow(page_, "Дата операции", {o_[op::kDate]});
        AddOperationViewRow(page_, "Наименование операции", {o_[op::kName]});
        AddOperationViewRow(page_, "Диагноз после операции", {o_[op::kDiagnosisAfter]});
        page_.Add("</table>");

        const bool present = OperationFlag(c_[0]);
        if (edit) {
            page_.Add("<table width=\"100%\">");
            AddOperationRow(page_,
                            {SectionAnchor(0), CommandLink(kCode, 1), "<br><b>", opcap::kComplications, "</b>", "</a>"},
                            {present ? "<br><b>Осложнения есть</b>" : "<br><b>Осложнений нет</b>"});
            page_.Add("</table>");
            page_.Add("<table width=\"100%\">");
            Complications(true);
            page_.Add("</table>");
        } else if (present) {
            page_.Add("<br><b>");
            page_.Add(opcap::kComplications);
            page_.Add("</b>");
            page_.Add("<table width=\"100%\">");
            Complications(false);
            page_.Add("</table>");
        } else {
            page_.Add("<br><b>Осложнений нет</b>");
        }

        page_.Add("<table width=\"100%\" >");
        page_.Add("<tr>");
        page_.Add("<td width=\"20%\" valign=\"top\">");
        if (edit) {
            page_.Add(SectionAnchor(9));
            page_.Add(CommandLink(kCode, 10));
        }
        page_.Add("<b>");
        page_.Add(opcap::kAttendingDoctor);
        page_.Add("</b><br>");
        if (edit) page_.Add("</a>");
        page_.Add("</td>");
        page_.Add("<td width=\"30%\" valign=\"top\">");
        page_.Add("</td>");
        page_.Add("<td width=\"50%\" valign=\"top\">");
        page_.Add(c_[15] + " " + c_[16] + " " + c_[17]);
        page_.Add("</td>");
        page_.Add("</tr>");
        page_.Add("</table>");

        if (edit) {
            page_.Add(SectionAnchor(10));
            page_.Add(CommandLink(kCode, 11));
            page_.Add("<br><b>Дата</b>");
            page_.Add("</a>");
        } else {
            page_.Add("<br><b>Дата</b>");
        }
        page_.Add("<br><b>");
        page_.Add(c_[18]);
        page_.Add("</b>");
        common::AddPageFooter(page_);
    }

private:
    std::string When(int flag, int field) const { return OperationFlag(c_[flag]) ? c_[field] : kNone; }
    Lines Items(int field) const { return c_[field].empty() ? Lines{kNone} : ItemLines(c_[field], "@"); }

    Lines Suppuration() const {
        if (!OperationFlag(c_[4]) && !OperationFlag(c_[6]) && !OperationFlag(c_[8])) return {kNone};
        sys::TStringList t;
        t.Add(kBorderedTable);
        AddOperationViewRow(t, "Тип нагноения", {"<b>Описание нагноения</b>"});
        AddOperationViewRow(t, opcap::kInfiltration, {When(4, 5)});
        AddOperationViewRow(t, opcap::kHyperaemia, {When(6, 7)});
        AddOperationViewRow(t, opcap::kDischarge, {When(8, 9)});
        t.Add("</table>");
        return t.Items();
    }

    Lines Thromboembolic() const {
        if (!OperationFlag(c_[12]) && !OperationFlag(c_[13])) return {kNone};
        Lines v;
        if (c_[12] == "1") v.insert(v.end(), {"<b>", opcap::kEmbolism, "</b><br>"});
        if (c_[13] == "1") v.insert(v.end(), {"<b>", opcap::kThrombophlebitis, "</b><br>", c_[14]});
        return v;
    }

    void Complications(bool edit) {
        struct Row {
            const char* label;
            Lines value;
        };
        const Row rows[] = {
            {"Дата начала осложнений", {c_[1]}},
            {opcap::kSurgical, {When(2, 3)}},
            {opcap::kSuppuration, Suppuration()},
            {opcap::kUrinary, Items(10)},
            {opcap::kPulmonary, Items(11)},
            {opcap::kCardiovascular, Items(19)},
            {opcap::kThromboembolic, Thromboembolic()},
            {opcap::kRemarks, {When(20, 21)}},
        };
        int link = 2;
        for (const Row& r : rows) {
            if (edit) {
                AddOperationRow(page_, LinkedLabel(kCode, link, ComplicationLinkAnchor(link), r.label), r.value);
                ++link;
            } else {
                AddOperationViewRow(page_, r.label, r.value);
            }
        }
    }

    const TOperationPageInput& in_;
    const sys::TStringList c_, o_;
    sys::TStringList& page_;
};

void Build(const TOperationPageInput& in, int i, bool edit, sys::TStringList& page) {
    TComplicationPage(in, i, page).Build(edit, i);
}

}  // namespace

int ComplicationLinkAnchor(int link) {
    const int count = static_cast<int>(std::size(kAnchors));
    return link >= 1 && link <= count ? kAnchors[link - 1] : -1;
}

void WriteComplicationViews() {
    WriteOperationViewPages(ofComplications, {ofComplications, ofDescription}, "oslog_all_", Build);
}

void WriteComplicationEditPage() { WriteOperationEditPageOf(ofComplications, {ofComplications, ofDescription}, Build); }

}  // namespace wardbook
