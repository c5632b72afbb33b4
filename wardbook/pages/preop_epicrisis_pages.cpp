// The preoperative epicrisis pages.
#include "wardbook/pages/preop_epicrisis_pages.h"

#include <string>
#include <vector>

#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/operation_captions.h"
#include "wardbook/pages/operation_page_frame.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

// Paired with a number, this makes the page's commands: z^11^ is the studies section, z^31^ the
// urinary complications. The numbers run from 0 to 35 without 12 and 14, and each must stay in
// step with the code that acts on it.
const char* const kCode = "z";
// The studies take fifteen fields, 7 to 21. The plan follows in 22 to 28, then 29 and 30, the date
// in 31 and the two signatures in 32 to 37, so a field put in between would shift all that come
// after it.
constexpr int kFirstStudy = 7;
constexpr int kDate = 31;
// The date link of an epicrisis not dated yet (a view shows the date blank).
const char* const kNoDateLink = "Вставить дату";

using Lines = std::vector<std::string>;

void AddTitle(sys::TStringList& page) {
    page.Add("<div align=\"center\">");
    page.Add("<h1>");
    page.Add(opcap::kTabSheet19);
    page.Add("</h1></div>");
}

Lines Heading(const std::string& text) { return {"<div align=\"center\">", "<b>", text, "</b>", "</div>"}; }
const Lines kPlanHeading = {"<div align=\"center\">", "<b>Планируемые и подготовительные действия</b>", "</div>"};

// A heading, on the edit page wrapped in the link of its section.
void AddHeading(sys::TStringList& page, const Lines& heading, int link = -1) {
    // Command 0 is a real command, so a negative number is what means no link. The link opened
    // here encloses all heading lines and is closed after the last one.
    if (link >= 0) page.Add(CommandLink(kCode, link));
    for (const std::string& line : heading) page.Add(line);
    if (link >= 0) page.Add("</a>");
}

Lines Bold(const std::string& label) { return {"<b>" + label + "</b>"}; }

// Builds one page from two records of the same operation: e_ holds the epicrisis fields and x_
// those of the expected complications. The input and the page are borrowed by reference, so the
// object must not outlive them; the free Build function uses it as a temporary for a single page.
class TEpicrisisPage {
public:
    TEpicrisisPage(const TOperationPageInput& in, int i, sys::TStringList& page)
        : in_(in), e_(in.Fields(ofPreopEpicrisis, i)), x_(in.Fields(ofExpectedComplications, i)), page_(page) {
        // An operation without its line of expected complications expects none.
        if (i >= in.lines[ofExpectedComplications].Count()) x_[0] = "0";
    }

    // Both kinds of page follow the same order of sections. The edit page adds links and icons and
    // keeps many empty rows so that they can be filled in, while the view drops some of them.
    void Build(bool edit, int i) {
        if (edit) {
            common::AddHtmlHead(page_);
            // Put together from CommandHref because CommandLink would add a target attribute,
            // which this link does not have.
            page_.Add(std::string("<div align=\"Left\"><a href=\"") + CommandHref(kCode, 0) +
                      "\" ><b>Щелкнув здесь, Вы можете вызвать редактор образцов заполнения всех полей "
                      "\"Предоперационного эпикриза\"</b></a></div>");
            page_.Add(kRuleLine);
        } else {
            // The name repeats the prefix "epi_oper_" that WritePreopEpicrisisViews passes, so the
            // two must be changed together.
            AddOperationViewStart(page_, "epi_oper_" + sys::IntToStr(i) + ".htm");
        }
        AddTitle(page_);

        page_.Add("<table width=\"100%\">");
        // On the edit page the date itself is the link z^1^, and LinkText puts kNoDateLink in
        // place of a blank date so that there is still something to click.
        AddOperationViewRow(page_, opcap::kGroupBox217,
                            edit ? Lines{CommandLink(kCode, 1) + "<b>", LinkText(e_[kDate], kNoDateLink), "</b></a>"}
                                 : Lines{e_[kDate]});
        AddPatientNameRow(page_, in_.card);
        AddBirthDateRow(page_, in_.card);
        page_.Add("</table>");

        Diagnosis(edit);
        AddHeading(page_, Heading(opcap::kGroupBox210), edit ? 11 : -1);
        page_.Add("<table width=\"100%\">");
        // Label k belongs to field 7 + k, so the last label, 14, goes with field 21. Empty studies
        // are left out on the edit page too: they have no links of their own and are reached
        // through the heading's z^11^.
        for (int k = 0; k < 15; ++k)
            if (!e_[kFirstStudy + k].empty()) AddOperationViewRow(page_, opcap::kStudies[k], {e_[kFirstStudy + k]});
        page_.Add("</table>");
        Plan(edit);
        AddHeading(page_, Heading(opcap::kGroupBox214), edit ? 26 : -1);
        page_.Add("<table width=\"100%\">");
        AddOperationViewRow(page_, opcap::kLabel110, {e_[29]});
        AddOperationViewRow(page_, opcap::kLabel111, {e_[30]});
        page_.Add("</table>");
        if (edit)
            ExpectedOnEditPage();
        else
            ExpectedOnView();
        Signatures(edit);
        // The date is repeated at the foot as plain text, so an undated epicrisis shows nothing
        // here even on the edit page.
        page_.Add("<br><b>");
        page_.Add(e_[kDate]);
        page_.Add("</b>");
        common::AddPageFooter(page_);
    }

private:
    // Table B: on the edit page icon rows.
    void Diagnosis(bool edit) {
        AddHeading(page_, Heading(opcap::kGroupBox209));
        page_.Add("<table width=\"100%\">");
        // Field 1 is shown before field 0. The blank between them stays when either is empty.
        const Lines main = {e_[1] + " " + e_[0]};
        // This field parts its items with "&", while the lists of complications are parted with
        // "@"; the separator passed must match the field.
        const Lines concomitant = ItemLines(e_[kConcomitantDiagnosesField], "&", true);
        if (edit) {
            // The numbers are the anchor, the edit command and the pick command, with -1 where a
            // row has no edit command. The text after them ends the image names and must not recur
            // on the page, including in Plan and Signatures.
            AddOperationIconRow(page_, kCode, 2, 2, 3, "90", Bold("Основное заболевание"), main);
            AddOperationIconRow(page_, kCode, 3, 4, 5, "91", Bold(opcap::kLabel99), {e_[2]});
            AddOperationIconRow(page_, kCode, 4, -1, 6, "92", Bold(opcap::kLabel103), concomitant);
            AddOperationIconRow(page_, kCode, 5, 7, 8, "93", Bold(opcap::kLabel101), {e_[5]});
            AddOperationIconRow(page_, kCode, 6, 9, 10, "94", Bold(opcap::kLabel102), {e_[6]});
        } else {
            AddOperationViewRow(page_, "Основное заболевание", main);
            // The view leaves out this row and the concomitant diagnoses when they are empty, but
            // the edit page keeps them, since otherwise their commands could not be reached.
            if (!e_[2].empty()) AddOperationViewRow(page_, opcap::kLabel99, {e_[2]});
            if (!e_[4].empty()) AddOperationViewRow(page_, opcap::kLabel103, concomitant);
            AddOperationViewRow(page_, opcap::kLabel101, {e_[5]});
            AddOperationViewRow(page_, opcap::kLabel102, {e_[6]});
        }
        page_.Add("</table>");
    }

    // Table D.
    void Plan(bool edit) {
        struct Row {
            const char* label;
            int field, anchor, edit, pick;
            const char* m;
        };
        // Row order is page order. The third row, for instance, shows field 24 at anchor cont10
        // with edit command z^16^, pick command z^17^ and image ending 98.
        static constexpr Row kRows[] = {
            {opcap::kLabel107, 22, 8, -1, 13, "96"},     {opcap::kLabel108, 23, 9, -1, 15, "97"},
            {opcap::kGroupBox212, 24, 10, 16, 17, "98"}, {opcap::kGroupBox213, 25, 11, 18, 19, "99"},
            {opcap::kGroupBox291, 26, 12, 20, 21, "910"}, {opcap::kGroupBox292, 27, 13, 22, 23, "911"},
            {opcap::kGroupBox293, 28, 14, 24, 25, "912"},
        };
        AddHeading(page_, kPlanHeading);
        page_.Add("<table width=\"100%\">");
        for (const Row& r : kRows) {
            if (edit)
                AddOperationIconRow(page_, kCode, r.anchor, r.edit, r.pick, r.m, Bold(r.label), {e_[r.field]});
            else
                AddOperationViewRow(page_, r.label, {e_[r.field]});
        }
        page_.Add("</table>");
    }

    // The text in field 12 counts only together with flag 11. With flag 10 alone the result is the
    // embolism line and a break; with neither flag it is empty, which leaves an empty cell on the
    // edit page.
    Lines Thromboembolic() const {
        Lines v;
        if (OperationFlag(x_[10])) v.insert(v.end(), {opcap::kEmbolism, "<br>"});
        if (OperationFlag(x_[11])) v.insert(v.end(), {opcap::kThrombophlebitis, "<br>", x_[12]});
        return v;
    }
    std::string Expected() const { return OperationFlag(x_[0]) ? "Возможны следующие осложнения" : "не ожидаются"; }
    // The table opened here is left open on purpose of the callers: their rows go into it, and
    // Signatures closes it. Signatures must therefore follow directly after either of the two
    // Expected functions.
    void OpenExpected() {
        page_.Add("<br><div align=\"center\"><b>Ожидаемые послеоперационные осложнения</b></div>");
        page_.Add("<br><table width=\"100%\">");
    }
    // A row of an empty label cell.
    void Item(const Lines& value) { AddOperationRow(page_, {}, value); }

    void ExpectedOnView() {
        OpenExpected();
        AddOperationViewRow(page_, opcap::kComplications, {Expected()});
        // When field 0 says that none are expected, details still stored in the other fields stay
        // hidden. Fields 2, 4, 6 and 14 are flags, each followed by its text.
        if (OperationFlag(x_[0])) {
            // The heading needs at least one of its three flags, so it does not stand above
            // nothing.
            if (OperationFlag(x_[2]) || OperationFlag(x_[4]) || OperationFlag(x_[6])) {
                Item(Bold(opcap::kSuppuration));
                if (OperationFlag(x_[2])) AddOperationViewRow(page_, opcap::kInfiltration, {x_[3]});
                if (OperationFlag(x_[4])) AddOperationViewRow(page_, opcap::kHyperaemia, {x_[5]});
                if (OperationFlag(x_[6])) AddOperationViewRow(page_, opcap::kDischarge, {x_[7]});
            }
            // Leaves before the heading when the field is empty, so heading and items appear or
            // disappear together.
            const auto list = [this](const char* heading, int field) {
                if (x_[field].empty()) return;
                Item(Bold(heading));
                Item(ItemLines(x_[field], "@"));
            };
            list(opcap::kUrinary, 8);
            list(opcap::kPulmonary, 9);
            if (OperationFlag(x_[10]) || OperationFlag(x_[11])) {
                Item(Bold(opcap::kThromboembolic));
                Item(Thromboembolic());
            }
            list(opcap::kCardiovascular, 13);
            if (OperationFlag(x_[14])) {
                Item(Bold(opcap::kRemarks));
                Item({x_[15]});
            }
        }
    }

    // Field 0 decides just the first row here. All sections are listed whatever it says, so that
    // each can be opened and filled from its link.
    void ExpectedOnEditPage() {
        OpenExpected();
        // Takes the anchor before the command, the reverse of LinkedLabel: linked(17, 29, ...)
        // gives anchor cont17 and command z^29^.
        const auto linked = [](int anchor, int n, const char* label) { return LinkedLabel(kCode, n, anchor, label); };
        // A text whose flag is off is shown as blank, even though the record still holds it.
        const auto when = [this](int flag, int field) { return OperationFlag(x_[flag]) ? x_[field] : std::string(); };
        AddOperationRow(page_, linked(17, 29, opcap::kComplications), {Expected()});
        Item(linked(18, 30, opcap::kSuppuration));
        Item({});
        AddOperationViewRow(page_, opcap::kInfiltration, {when(2, 3)});
        AddOperationViewRow(page_, opcap::kHyperaemia, {when(4, 5)});
        AddOperationViewRow(page_, opcap::kDischarge, {when(6, 7)});
        Item(linked(19, 31, opcap::kUrinary));
        Item(ItemLines(x_[8], "@"));
        Item(linked(20, 32, opcap::kPulmonary));
        Item(ItemLines(x_[9], "@"));
        // The commands do not follow page order here: this section has 34 and the next one 33,
        // while the anchors go on as 21 and 22.
        Item(linked(21, 34, opcap::kThromboembolic));
        Item(Thromboembolic());
        Item(linked(22, 33, opcap::kCardiovascular));
        Item(ItemLines(x_[13], "@"));
        Item(linked(23, 35, opcap::kRemarks));
        Item({when(14, 15)});
    }

    void Signatures(bool edit) {
        // Closes the table that OpenExpected began.
        page_.Add("</table>");
        page_.Add("<br><br><table width=\"100%\" >");
        struct Signature {
            const char* caption;
            int first, anchor, pick;
            const char* m;
        };
        // The second member is the first of three consecutive fields: 32 to 34 for the first
        // signature, 35 to 37 for the second. Anchors 15 and 16 come after 17 to 23 on the page,
        // so anchor numbers do not show position.
        static constexpr Signature kSignatures[] = {{opcap::kGroupBox215, 32, 15, 27, "963"},
                                                    {opcap::kGroupBox216, 35, 16, 28, "964"}};
        for (const Signature& s : kSignatures) {
            page_.Add("<tr>");
            if (edit) {
                page_.Add("<td width=\"24\" valign=\"top\">");
                page_.Add(SectionAnchor(s.anchor));
                AddIconLink(page_, kCode, s.pick, std::string("img8_9_") + s.m, true, true);
                page_.Add("</td>");
            }
            page_.Add("<td width=\"20%\" valign=\"top\">");
            page_.Add(std::string("<b>") + s.caption + "</b>");
            page_.Add("</td>");
            page_.Add("<td width=\"20%\" valign=\"top\">");
            page_.Add("</td>");
            page_.Add("<td width=\"60%\" valign=\"top\">");
            // The parts are joined by blanks without a test, so an empty part leaves its blank
            // behind, which a browser collapses.
            page_.Add(e_[s.first] + " " + e_[s.first + 1] + " " + e_[s.first + 2] + " ");
            page_.Add("</td>");
            page_.Add("</tr>");
        }
        page_.Add("</table>");
    }

    const TOperationPageInput& in_;
    const sys::TStringList e_;
    // Not const like e_, because the constructor may overwrite field 0.
    sys::TStringList x_;
    sys::TStringList& page_;
};

// Has the form both page writers below take as a callback, so one builder makes the views and the
// edit page and the two cannot drift apart.
void Build(const TOperationPageInput& in, int i, bool edit, sys::TStringList& page) {
    TEpicrisisPage(in, i, page).Build(edit, i);
}

}  // namespace

void WritePreopEpicrisisViews() {
    WriteOperationViewPages(ofPreopEpicrisis, {ofPreopEpicrisis, ofDescription}, "epi_oper_", Build);
}

void WritePreopEpicrisisEditPage() {
    WriteOperationEditPageOf(ofPreopEpicrisis, {ofPreopEpicrisis, ofDescription}, Build);
}

}  // namespace wardbook
