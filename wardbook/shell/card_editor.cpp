// TForm2: the outpatient card editor.
#include "wardbook/shell/card_editor.h"

#include <utility>
#include <vector>

#include "common/card_files.h"
#include "common/folders.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "common/settings.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/dispensary_diseases_form.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/card_section.h"
#include "wardbook/editors/card_section_editors.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/address_changes_form.h"
#include "wardbook/shell/index_files.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_form.h"

namespace wardbook {

TForm2* Form2 = nullptr;

namespace {

namespace mc = common::medcart;

// The plain edits of the record by field.
std::vector<std::pair<int, ui::TEdit*>> PlainFields(TForm2& f) {
    return {{mc::kInstitutionName, &f.Edit21},
            {mc::kInstitutionAddress, &f.Edit1},
            {mc::kCardNumber, &f.Edit19},
            {mc::kOgrn, &f.Edit2},
            {mc::kSnils, &f.Edit6},
            {mc::kInsurer, &f.Edit3},
            {mc::kPolicyNumber, &f.Edit4},
            {mc::kBenefitCode, &f.Edit5},
            {mc::kPermanentAddress + 0, &f.Edit10},
            {mc::kPermanentAddress + 1, &f.Edit11},
            {mc::kPermanentAddress + 2, &f.Edit12},
            {mc::kPermanentAddress + 3, &f.Edit13},
            {mc::kPermanentAddress + 4, &f.Edit14},
            {mc::kPermanentAddress + 5, &f.Edit15},
            {mc::kPermanentAddress + 6, &f.Edit16},
            {mc::kTemporaryAddress + 0, &f.Edit17},
            {mc::kTemporaryAddress + 1, &f.Edit18},
            {mc::kTemporaryAddress + 2, &f.Edit22},
            {mc::kTemporaryAddress + 3, &f.Edit23},
            {mc::kTemporaryAddress + 4, &f.Edit24},
            {mc::kTemporaryAddress + 5, &f.Edit25},
            {mc::kTemporaryAddress + 6, &f.Edit26},
            {mc::kSurname, &f.Edit7},
            {mc::kFirstName, &f.Edit8},
            {mc::kPatronymic, &f.Edit9},
            {mc::kBenefitDocName, &f.Edit29},
            {mc::kBenefitDocNumber, &f.Edit31},
            {mc::kBenefitDocSeries, &f.Edit30},
            {mc::kBenefitDocIssuer, &f.Edit32},
            {mc::kWorkplace, &f.Edit33},
            {mc::kProduction, &f.Edit34},
            {mc::kHomePhone, &f.Edit27},
            {mc::kWorkPhone, &f.Edit28},
            {mc::kProfession, &f.Edit20},
            {mc::kPosition, &f.Edit35},
            {mc::kDependant, &f.Edit36}};
}

// The item whose text equals the value exactly; none when no item does.
void SelectExact(ui::TComboBox& box, const std::string& value) {
    int index = -1;
    for (int i = 0; i < box.Count() && index < 0; ++i)
        if (box.Items()[i] == value) index = i;
    box.SetItemIndex(index);
}

// The lines of a file that must exist, said in Russian when it does not.
sys::TStringList ReadRequired(const std::string& file) {
    if (!sys::FileExists(file)) throw sys::EFOpenError("Не найден файл " + ShownPath(file));
    sys::TStringList lines;
    lines.LoadFromFile(file);
    return lines;
}

// The main window's move of the new card in Box\0 into the patients
// registry; a workstation without that command leaves the card in the box.
void MoveNewCardToPatients() {
    if (Form1 == nullptr) return;
    if (auto* action = dynamic_cast<ui::TAction*>(Form1->FindComponent("ActBoxPatient"))) action->Execute();
}

// "<name>(карта № <number>)" of the card the editor holds, as the messages name it.
std::string CardNameOf(const sys::TStringList& record) {
    sys::TStringList summary;
    common::BuildPatientSummary(record, common::CardCreationDate(sys::Date()), summary);
    namespace sm = common::summary;
    return summary[sm::kName] + "(карта № " + summary[sm::kCardNumber] + ")";
}

// Box\0 made afresh from the template, as a new card starts.
void PrepareNewCardFolder() {
    const std::string box = NewCardFolder();
    if (sys::DirectoryExists(box)) common::DeleteFolderTree(box);
    sys::ForceDirectories(box);
    common::CopyFolderTree(NewCardTemplateFolder(), box);
}

const char* const kImportFiles[] = {"build.txt",   "d_r.txt",     "fam.txt",    "flat.txt",
                                    "housee.txt",  "name.txt",    "name2.txt",  "pol.txt",
                                    "pol_num.txt", "pol_ser.txt", "street.txt", "tel.txt"};
enum ImportColumn { icBuild, icBirth, icSurname, icFlat, icHouse, icName, icPatronymic, icSex,
                    icPolicy, icBenefit, icStreet, icPhone, icCount };

}  // namespace

std::string NewCardFolder() { return common::ProgramFolder() + "\\Box\\0"; }
std::string NewCardTemplateFolder() { return common::ProgramFolder() + "\\new_ak\\0"; }

TForm2::TForm2() : TForm("TForm2", "Медицинская карта амбулаторного  больного", 1180, 720) {
    Position = ui::poScreenCenter;
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox1.Items().Assign(sys::TStringList{"Мужской", "Женский"});
    ComboBox52.SetStyle(ui::csDropDownList);
    ComboBox52.Items().Assign(sys::TStringList{"I", "II", "IIa", "III", "IV"});
    ToolButton5.SetVisible(false);
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ToolButton5.OnClick = [this] { ToolButton5Click(); };
    ToolButton6.OnClick = [this] { ToolButton6Click(); };
    ToolButton7.OnClick = [] { Form29->Open(0); };
    ToolButton17.OnClick = [] { Form29->Open(1); };
    ActLoadMedcart.OnExecute = [this] { ActLoadMedcartExecute(); };
    ActLoadMedcart_New.OnExecute = [this] { ActLoadMedcartNewExecute(); };
    ActSaveMedcart.OnExecute = [this] { ActSaveMedcartExecute(); };
    Act_Save_Medcart_new.OnExecute = [this] { ActSaveMedcartNewExecute(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm2::FormCreate() {
    PageControl1.SetActivePageIndex(0);
    WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_6.htm");
    // The workspace's card node and "Документ" write the card pages.
}

// ---------------------------------------------------------------- the record

void TForm2::ShowRecord(const sys::TStringList& record) {
    sys::TStringList f(record);
    while (f.Count() < mc::kFieldCount) f.Add("");
    for (const auto& [field, edit] : PlainFields(*this)) edit->SetText(f[field]);
    SelectExact(ComboBox1, f[mc::kSex]);
    SelectExact(ComboBox52, f[mc::kDisabilityGroup]);
    birth_.Load(MaskEdit1, f[mc::kBirthDate]);
    benefitDate_.Load(MaskEdit2, f[mc::kBenefitDocDate]);
    Form3->FillChanges(f[mc::kChanges]);
    Form6->FillIntolerance(f[mc::kIntolerance]);
    Form7->SelectValues(f[mc::kBloodGroup], f[mc::kRhesus]);
    CheckBox1.SetChecked(f[mc::kDisabled] == "1");
}

sys::TStringList TForm2::BuildRecord() const {
    sys::TStringList f;
    for (int i = 0; i < mc::kFieldCount; ++i) f.Add("");
    // Cleaned here, not only in the card line: the summary and the registry
    // line of a new card are made from these fields too.
    for (const auto& [field, edit] : PlainFields(const_cast<TForm2&>(*this)))
        f[field] = common::CleanFieldText(edit->Text());
    f[mc::kSex] = ComboBox1.Text();
    f[mc::kDisabilityGroup] = ComboBox52.Text();
    f[mc::kBirthDate] = birth_.Value(MaskEdit1);
    f[mc::kBenefitDocDate] = benefitDate_.Value(MaskEdit2);
    f[mc::kChanges] = Form3->ChangesField();
    f[mc::kIntolerance] = Form6->IntoleranceField();
    f[mc::kBloodGroup] = Form7->ComboBox5.Text();
    f[mc::kRhesus] = Form7->ComboBox6.Text();
    f[mc::kDisabled] = CheckBox1.Checked() ? "1" : "0";
    return f;
}

// ---------------------------------------------------------------- load and save

void TForm2::ActLoadMedcartExecute() {
    // Both files are read before any control changes.
    sys::TStringList fields, diseases;
    common::SplitMedcart(ReadRequired(WorkingCardFile()), fields);
    if (sys::FileExists(WorkingDiseasesFile())) diseases.LoadFromFile(WorkingDiseasesFile());
    ShowRecord(fields);
    Form5->FillDiseases(diseases);
}

void TForm2::ActLoadMedcartNewExecute() {
    sys::TStringList fields;
    common::SplitMedcart(ReadRequired(NewCardTemplateFolder() + "\\ambcart.txt"), fields);
    ShowRecord(fields);
}

void TForm2::ActSaveMedcartExecute() {
    sys::TStringList diseases;
    Form5->DiseaseLines(diseases);
    sys::TStringList card{common::JoinMedcart(BuildRecord())};
    // The card's line and its diseases are one record: both are written or neither.
    sys::ReplaceFilesTogether({{WorkingDiseasesFile(), diseases.Text()}, {WorkingCardFile(), card.Text()}},
                              "Работа программы была прервана, когда записывалась карточка пациента в папке " +
                                  ShownPath(WorkingFolder()) + OfWorkingCard() + ".");
}

void TForm2::ActSaveMedcartNewExecute() {
    sys::TSyncGroup once;  // the card's files reach the disk together
    const std::string box = NewCardFolder();
    if (!sys::DirectoryExists(box))
        throw sys::EFCreateError("Нет папки новой карты " + ShownPath(box) + "; карта не записана");
    const sys::TStringList record = BuildRecord();
    sys::TStringList card{common::JoinMedcart(record)};
    card.SaveToFile(box + "\\ambcart.txt");
    sys::TStringList summary;
    common::BuildPatientSummary(record, common::CardCreationDate(sys::Date()), summary);
    summary.SaveToFile(box + "\\database.txt");
    sys::TStringList index{common::NewCardIndexLine(summary)};
    index.SaveToFile(common::ProgramFolder() + "\\Box\\bpa.txt");
    sys::TStringList menu, frames;
    common::AddPatientMenuPage(menu);
    menu.SaveToFile(box + "\\menu.htm");
    common::AddFramesetPage("menu.htm", "main.htm", frames);
    frames.SaveToFile(box + "\\index_main.htm");
    AddMissingCardFiles(box);
}

void AddMissingCardFiles(const std::string& cardFolder) {
    // The walks over all patients (the day's plan, every report of the
    // analytics program) pass by a card without these; a template lacking
    // one gives the card its empty form.
    const auto missing = [&cardFolder](const std::string& name) { return !sys::FileExists(cardFolder + "\\" + name); };
    if (missing("ambcart1.txt")) sys::TStringList().SaveToFile(cardFolder + "\\ambcart1.txt");
    if (missing("ambcart2.txt")) {
        sys::TStringList statistics;
        for (int i = 0; i < common::statextra::kLineCount; ++i) statistics.Add("");
        statistics.SaveToFile(cardFolder + "\\ambcart2.txt");
    }
    for (int t = 0; t < kIndexedTypes; ++t)
        for (const std::string& name : {DateIndexName(t), DatePathIndexName(t)})
            if (missing(name)) sys::TStringList().SaveToFile(cardFolder + "\\" + name);
    for (int t = 0; t < kNextVisitTypes; ++t)
        for (const std::string& name : {NextVisitIndexName(t), NextVisitPathIndexName(t)})
            if (missing(name)) sys::TStringList().SaveToFile(cardFolder + "\\" + name);
}

// ---------------------------------------------------------------- buttons

void TForm2::ToolButton4Click() {
    if (Tag == 0) {
        ActSaveMedcart.Execute();
        RefreshCardPages(-1);
    } else if (Tag == 1) {
        EnterNewCard();
    }
    Close();
}

void TForm2::ToolButton6Click() {
    Edit21.SetText(InstitutionNameLine());
    Edit1.SetText(InstitutionAddressLine());
}

void TForm2::ToolButton5Click() {
    const std::string folder = common::ProgramFolder() + "\\dbf\\";
    // Every card starts from the template: without it nothing is touched.
    if (const std::string tmpl = NewCardTemplateFolder() + "\\ambcart.txt"; !sys::FileExists(tmpl)) {
        ui::ShowMessage("Нет файла " + ShownPath(tmpl) + "; карты не загружены");
        return;
    }
    std::vector<sys::TStringList> columns(icCount);
    for (int c = 0; c < icCount; ++c) {
        const std::string file = folder + kImportFiles[c];
        if (!sys::FileExists(file)) {
            ui::ShowMessage("Нет файла " + ShownPath(file) + "; карты не загружены");
            return;
        }
        columns[c].LoadFromFile(file);
    }
    const common::TInstallationSettings settings = common::InstallationSettings();
    const int count = columns[icBuild].Count();
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < icCount; ++c)
            if (i >= columns[c].Count()) {
                ui::ShowMessage("В файле " + ShownPath(folder + kImportFiles[c]) + " нет строки " +
                                sys::IntToStr(i + 1) + "; загружено карт: " + sys::IntToStr(i));
                return;
            }
        const auto value = [&columns, i](ImportColumn c) { return columns[c][i]; };
        // Each card starts from the template alone, never from the card
        // imported before it.
        PrepareNewCardFolder();
        ActLoadMedcart_New.Execute();
        for (ui::TEdit* e : {&Edit15, &Edit25}) e->SetText(value(icBuild));
        birth_.Load(MaskEdit1, value(icBirth));
        Edit7.SetText(value(icSurname));
        Edit8.SetText(value(icName));
        Edit9.SetText(value(icPatronymic));
        for (ui::TEdit* e : {&Edit16, &Edit26}) e->SetText(value(icFlat));
        for (ui::TEdit* e : {&Edit14, &Edit24}) e->SetText(value(icHouse));
        ComboBox1.SetItemIndex(sys::Trim(value(icSex)) == "М" ? 0 : 1);
        Edit4.SetText(value(icPolicy));
        Edit5.SetText(value(icBenefit));
        for (ui::TEdit* e : {&Edit13, &Edit23}) e->SetText(value(icStreet));
        Edit27.SetText(value(icPhone));
        for (ui::TEdit* e : {&Edit11, &Edit18}) e->SetText(settings.District);
        for (ui::TEdit* e : {&Edit12, &Edit22}) e->SetText(settings.Locality);
        Edit21.SetText(InstitutionNameLine());
        Edit1.SetText(InstitutionAddressLine());
        Edit19.SetText(sys::IntToStr(i + 1));
        EnterNewCard();
    }
}

void TForm2::EnterNewCard() {
    const auto write = [this] {
        Act_Save_Medcart_new.Execute();
        WriteNewCardView();
    };
    // The card's files in the box and its place in the patients: one step.
    if (Form1 == nullptr || Form1->FindComponent("ActBoxPatient") == nullptr) {
        write();
        MoveNewCardToPatients();
        return;
    }
    Form1->EnterNewCard(CardNameOf(BuildRecord()), write);
}

}  // namespace wardbook
