#include "wardbook/editors/template_preview.h"

#include <functional>
#include <initializer_list>

#include "common/captions.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "common/visit_blocks.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/template_store.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/main_window.h"

namespace wardbook {

namespace {

void Add(sys::TStringList& page, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) page.Add(line);
}

void AddLabelRow(sys::TStringList& page, const std::string& label, const std::string& value) {
    Add(page, {"<tr>", "<td width=\"30%\">", label, "</td>", "<td>", value, "</td>", "</tr>"});
}

}  // namespace

std::string TemplatePreviewPath() { return CommonTemplateRoot() + "\\tmp.htm"; }

void WriteTemplatePreview(const std::string& templateFile) {
    sys::TStringList rec;
    ReadRequired(templateFile, rec);
    if (rec.Count() == 21) {
        for (const char* line : {"0", "0", "", "00.00", "", "", "", "", "", "0"}) rec.Add(line);
        rec.SaveToFile(templateFile);
    }
    if (rec.Count() < 26)
        throw sys::Exception("Шаблон " + ShownPath(templateFile) + " нельзя показать: в нем " +
                             sys::IntToStr(rec.Count()) + " строк");
    // The template's texts stand as text on the page.
    EscapeRecordLines(rec);
    sys::TStringList inpatient, diary, act;
    common::AddInpatientCaptions(CaptionSetIndex, inpatient);
    common::AddDiaryCaptions(CaptionSetIndex, diary);
    common::AddAdmissionActCaptions(act);

    sys::TStringList page;
    common::AddHtmlHead(page);
    Add(page, {"<div align=\"center\"><b>", InstitutionNameLine() + "<br>", InstitutionAddressLine(),
               "</b></div>", kRuleLine});
    page.Add("<h1><div align=\"center\">");
    page.Add(inpatient[74]);
    if (rec[21] == "1") page.Add("<br>(Обход заведующего)");
    page.Add("</div></h1>");
    Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\">", "<b>Время осмотра</b>", "</td >",
               "<td >", rec[24], "</td >", "</tr >", "</table>"});
    Add(page, {"<div align=\"center\"><b>", "<b>" + diary[19] + "</b>", "</b></div>"});
    sys::TStringList ind;
    try {
        common::SplitIndicators(rec[15], ind);
    } catch (const sys::EListError&) {
        throw sys::Exception("Шаблон " + ShownPath(templateFile) + " нельзя показать: не читается строка 16");
    }
    while (ind.Count() < 4) ind.Add("");
    Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\">", diary[11], "</td>", "<td width=\"40%\">",
               diary[10], "</td>", "<td width=\"30%\">", "Пульс", "</td>", "</tr>", "<tr>",
               "<td width=\"30%\">", ind[0], "</td>", "<td width=\"40%\">", ind[1] + "/" + ind[2], "</td>",
               "<td width=\"30%\">", ind[3], "</td>", "</tr>", "</table>", kRuleLine});

    Add(page, {"<div align=\"center\"><b>", "<b>Статусы</b>", "</b></div>", "<table width=\"100%\">"});
    const int statuses[] = {1, 2, 3, 4, 22};
    for (int s = 0; s < 5; ++s) AddLabelRow(page, diary[statuses[s]], rec[7 + s]);
    Add(page, {"</table>", kRuleLine});

    Add(page, {"<div align=\"center\"><b>", inpatient[67], "</b></div>", "<table width=\"100%\">"});
    AddLabelRow(page, inpatient[67], rec[12]);
    AddLabelRow(page, diary[24], rec[13]);
    Add(page, {"</table>", kRuleLine});

    Add(page, {"<div align=\"center\"><b>", "<b>Назначения</b>", "</b></div>", "<table width=\"100%\">"});
    const auto prescription = [&page](const std::string& caption, const std::function<void()>& block) {
        Add(page, {"<tr>", "<td width=\"30%\">", "<b>" + caption + "</b>", "</td>", "<td>"});
        block();
        Add(page, {"</td>", "</tr>"});
    };
    prescription(diary[15], [&] {
        page.Add(kRuleLine);
        common::AddRegimeBlock(rec[14], page);
        page.Add(kRuleLine);
    });
    prescription(diary[16], [&] {
        common::AddDietBlock(rec[15], page);
        page.Add(kRuleLine);
    });
    prescription(diary[17], [&] {
        common::AddAnalysesBlock(rec[16], page);
        page.Add(kRuleLine);
    });
    prescription(diary[14], [&] {
        common::AddStudiesBlock(rec[18], page);
        page.Add(kRuleLine);
    });
    prescription(diary[18], [&] { common::AddMedicinesBlock(rec[17], page); });
    page.Add("</table>");

    if (!rec[19].empty()) {
        Add(page, {kRuleLine, "<table width=\"100%\">", "<tr>", "<td width=\"40%\" valign=\"top\"><b>",
                   "Врачи специалисты", "</b></td>", "<td valign=\"top\">"});
        const auto* specialists = Named<ui::TCheckListBox>("TForm110", "CheckListBox15");
        sys::TStringList items;
        common::SplitString("^", rec[19], items);
        for (const std::string& item : items) {
            int k = -1;
            if (specialists && sys::TryStrToInt(item, k) && k >= 0 && k < specialists->Count())
                page.Add(specialists->Items()[k] + "<br>");
        }
        Add(page, {"</td>", "</tr>", "</table>"});
    }
    if (rec[22] == "1") {
        Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"40%\" valign=\"top\"><b>",
                   "План ведения больного", "</b></td>", "<td valign=\"top\">", rec[25], "</td>", "</tr>",
                   "</table>"});
    }
    Add(page, {kRuleLine, "<table width=\"100%\">", "<tr>", "<td width=\"40%\">", "<b>" + act[29] + "</b>",
               "</td>", "<td>", "<table width=\"100%\">", "<tr>", "<td width=\"20%\">",
               "<b>" + inpatient[59] + "</b>", "</td>", "<td width=\"20%\">", "______________________",
               "</td>", "<td>", "/" + rec[20] + "/", "</td>", "</tr>"});
    if (rec[21] == "1") {
        Add(page, {"<tr>", "<td width=\"20%\">", "<b>Заведующий отделением</b>", "</td>", "<td width=\"20%\">",
                   "______________________", "</td>", "<td>", "/" + rec[23] + "/", "</td>", "</tr>"});
    }
    Add(page, {"</table>", "</tr>", "</table>"});
    common::AddPageFooter(page);
    WritePage(TemplatePreviewPath(), page);
}

}  // namespace wardbook
