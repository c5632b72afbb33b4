#include "wardbook/pages/direction_pages.h"

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "wardbook/documents/direction_form.h"
#include "wardbook/pages/official_form_entry.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

namespace m = common::medcart;

const char* const kCode = "ва";
constexpr int kRecordLines = 18;

std::string Joined(const sys::TStringList& lines, int first) {
    return lines[first] + " " + lines[first + 1] + " " + lines[first + 2];
}

void BuildDirectionPage(const TOfficialFormInput& in, bool edit, const std::string& recipientLabel,
                        sys::TStringList& p) {
    const sys::TStringList& L = in.record;
    const sys::TStringList& f = in.card;
    common::AddHtmlHead(p);
    // The view links itself for printing, as the other official forms do;
    // the edit page has no page of its own to open.
    p.Add(edit ? PlainInstitutionLine() : LinkedInstitutionLine(ViewPageName(in.entry)));
    p.Add(kRuleLine);
    if (edit)
        AddBannerRow(p, kCode, 0,
                     "Щелкнув на кнопке слева, Вы можете вызвать редактор заполнения всех полей "
                     "направления.");
    AddOfficialFormHeader(p, ofDirection057, L[4], L[5], f[m::kOgrn]);
    AddOfficialTitle(p, "НАПРАВЛЕНИЕ " + L[0]);

    p.Add("<table width=\"100%\">");
    // The first row's value stands on two page lines.
    for (const std::string& line :
         {std::string("<tr>"), std::string("<td width=\"30%\" valign=\"top\">"),
          "<b>" + recipientLabel + "</b>", std::string("</td>"),
          std::string("<td width=\"70%\" valign=\"top\">"), L[6] + "<br>", L[7],
          std::string("</td>"), std::string("</tr>")})
        p.Add(line);
    AddViewRow(p, "1. Номер страхового полиса", f[m::kPolicyNumber]);
    AddViewRow(p, "2. Код льготы", f[m::kBenefitCode]);
    AddViewRow(p, "3. Фамилия, имя, отчество", Joined(f, m::kSurname));
    AddViewRow(p, "4. Дата рождения", f[m::kBirthDate]);
    AddViewRow(p, "5. Адрес постоянного места жительства", PermanentAddressText(f));
    AddViewRow(p, "6. Место работы, должность", f[m::kWorkplace] + "; должность " + f[m::kPosition]);
    AddViewRow(p, "7. Код диагноза", L[9] + " " + L[8]);
    AddViewRow(p, "8. Обоснование направления", L[10]);
    AddViewRow(p, "Врач", Joined(L, 11));
    if (L[14] == "1") AddViewRow(p, "Заведующий отделением", Joined(L, 15));
    AddViewRow(p, "Дата", Joined(L, 1));
    p.Add("</table>");
    common::AddPageFooter(p);
}

TOfficialPageBuilder Builder(const std::string& recipientLabel) {
    return [recipientLabel](const TOfficialFormInput& in, bool edit, sys::TStringList& page) {
        BuildDirectionPage(in, edit, recipientLabel, page);
    };
}

}  // namespace

void WriteDirectionViewsOf(const std::string& year, int type, int count,
                           const std::string& recipientLabel) {
    WriteOfficialFormViews(year, type, count, kRecordLines, Builder(recipientLabel));
}

void WriteDirectionEditPageOf(const std::string& year, int type, int position,
                              const std::string& recipientLabel) {
    WriteOfficialFormEditPage(year, type, position, kRecordLines, Builder(recipientLabel));
}

void WriteDirectionViews() {
    if (Form13 == nullptr) return;
    WriteDirectionViewsOf(Form13->YearText(), Form13->DocumentType(), Form13->ListBox1.Count(),
                          Form13->GroupBox150.Caption());
}

void WriteDirectionEditPage() {
    if (Form13 == nullptr) {
        WriteNoDocumentEditPage();
        return;
    }
    WriteDirectionEditPageOf(Form13->YearText(), Form13->DocumentType(), Form13->SelectedEntry(),
                             Form13->GroupBox150.Caption());
}

}  // namespace wardbook
