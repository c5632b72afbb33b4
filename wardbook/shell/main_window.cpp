// The doctor's home screen: the toolbar, the four registry tabs, the browser
// and the status bar.
#include "wardbook/shell/main_window.h"

#include <algorithm>
#include <initializer_list>

#include "common/folders.h"
#include "common/settings.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/shell/shell.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "wardbook/documents/appointment_plan_form.h"
#include "wardbook/documents/patient_search_form.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/checkout.h"
#include "wardbook/shell/registry.h"
#include "wardbook/shell/registry_moves.h"

namespace wardbook {

std::string ClientRoot;
std::string WorkingCopyRoot;
int CaptionSetIndex = 0;
int StaffCaptionSetIndex = 0;

TForm1* Form1 = nullptr;

namespace {

using ListGroup = std::initializer_list<ui::TCustomListControl*>;

// Every list of a group takes the index of the one the doctor clicked.
void KeepInStep(ListGroup lists, const ui::TCustomListControl& source) {
    const int index = source.ItemIndex();
    for (ui::TCustomListControl* list : lists) list->SetItemIndex(index);
}

void ClearLists(ListGroup lists) {
    for (ui::TCustomListControl* list : lists) list->Items().Clear();
}

// Fills parallel lists with the given fields of each registry line. Row i
// stays line i, which every command reloads by the row's index: a damaged
// line (short or blank) gets a row with the fields it has, and the doctor is
// told which lines of the file were damaged.
// A registry file that cannot be read (damaged, a line over 1 MB) is made
// again from the card folders, and the doctor told: the list is never left
// empty while the cards are there.
void LoadRegistryLists(const std::string& registry,
                       std::initializer_list<std::pair<ui::TCustomListControl*, int>> columns) {
    const std::string indexFile = RegistryFile(registry);
    if (!sys::FileExists(indexFile)) return;
    sys::TStringList lines;
    try {
        lines.LoadFromFile(indexFile);
    } catch (const sys::Exception& e) {
        std::string text;
        const std::string told = RebuildUnreadableRegistry(registry, e, text);
        lines.SetText(text);
        ui::MessageDlg(told, ui::mtWarning, ui::mbOK);
    }
    std::vector<std::string> damaged;
    for (int i = 0; i < lines.Count(); ++i) {
        const sys::TStringList fields = IndexFields(lines[i]);
        if (lines[i].empty())
            damaged.push_back("строка " + sys::IntToStr(i + 1) + ": пустая строка");
        else if (fields.Count() <= pifActive)
            damaged.push_back("строка " + sys::IntToStr(i + 1) + ": полей " + sys::IntToStr(fields.Count()) +
                              " вместо " + sys::IntToStr(pifActive + 1));
        for (const auto& column : columns)
            column.first->Items().Add(column.second < fields.Count() ? fields[column.second] : std::string());
    }
    if (!damaged.empty())
        ui::MessageDlg("Список " + common::RootPath(indexFile) + " повреждён:" + NoteLines(damaged) +
                           "\nОстальные карточки показаны.",
                       ui::mtWarning, ui::mbOK);
}

// The topmost row whose name agrees with Text over the shorter of the two
// lengths, letter case aside; -1 when none does.
int FindNameRow(const ui::TStrings& names, const std::string& text) {
    const std::string wanted = sys::AnsiUpperCase(text);
    for (int i = 0; i < names.Count(); ++i) {
        const std::string& name = names[i];
        const size_t len = std::min(text.size(), name.size());
        if (sys::AnsiUpperCase(name.substr(0, len)) == wanted.substr(0, len)) return i;
    }
    return -1;
}

// The folder named by field 1 of line Row of a registry file, "" when the
// file, the line or a plain folder name is missing.
std::string FolderOfRow(const std::string& indexFile, int row) {
    if (row < 0 || !sys::FileExists(indexFile)) return {};
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    if (row >= lines.Count()) return {};
    return CardFolderOfLine(lines, row);
}

}  // namespace

TForm1::TForm1() : TForm("TForm1", "Врач общей практики", 899, 671) {
    Position = ui::poDesktopCenter;
    FillImageList();
    StatusBar1.Panels(0).SetWidth(350);
    StatusBar1.Panels(1).SetWidth(50);
    ListBox3.Parent()->Hide();
    ListBox10.Hide();
    ListBox11.Hide();
    ToolButton18.SetEnabled(false);
    for (ui::TListBox* list : {static_cast<ui::TListBox*>(&CheckListBox1), &ListBox1, &ListBox2, &ListBox3,
                               &ListBox10, static_cast<ui::TListBox*>(&CheckListBox3), &ListBox7, &ListBox8,
                               &ListBox9, &ListBox11, static_cast<ui::TListBox*>(&CheckListBox2), &ListBox4,
                               &ListBox5, &ListBox6, static_cast<ui::TListBox*>(&CheckListBox8), &ListBox21,
                               &ListBox22, &ListBox23}) {
        list->Font().Name = "Arial";
        list->Font().Size = 8;
        list->ItemHeight = 14;
    }

    OnCreate = [this] { FormCreate(); };

    // Main toolbar.
    InitRegistryMoves();
    InitDoctorSite();
    ToolButton8.OnClick = [this] { ToolButton8Click(); };
    ToolButton5.OnClick = [this] { OpenSiteClick(); };
    ToolButton6.OnClick = [this] { CardPageClick(); };
    ToolButton2.OnClick = [this] { EditCardClick(); };
    ToolButton9.OnClick = [this] { StartAnalyticsClick(); };
    ToolButton11.OnClick = [this] { ManualClick(); };
    ToolButton21.OnClick = [this] { HelpClick(); };
    ToolButton23.OnClick = [this] { MakerSiteClick(); };
    ToolButton46.OnClick = [this] { Close(); };

    // Registry tabs.
    ToolButton12.OnClick = [this] { ToolButton12Click(); };
    ToolButton13.OnClick = [this] { ToolButton13Click(); };
    ToolButton30.OnClick = [this] { ActLoadArchives(); };
    ToolButton40.OnClick = [this] { ActLoadrecicled(); };
    ToolButton18.OnClick = [this] { ToolButton18Click(); };
    ToolButton19.OnClick = [this] { ToolButton19Click(); };

    // The columns of each registry tab show one card per row: they scroll
    // together on screen.
    const std::initializer_list<std::initializer_list<ui::TListBox*>> tables = {
        {&CheckListBox1, &ListBox1, &ListBox2, &ListBox3, &ListBox10},
        {&CheckListBox3, &ListBox7, &ListBox8, &ListBox9, &ListBox11},
        {&CheckListBox2, &ListBox5, &ListBox6, &ListBox4},
        {&CheckListBox8, &ListBox21, &ListBox22, &ListBox23}};
    int group = 0;
    for (const auto& columns : tables) {
        ++group;
        for (ui::TListBox* column : columns) column->RowGroup = group;
    }

    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    CheckListBox1.OnClickCheck = [this] { ActCheckPatient(); };
    for (ui::TListBox* list : {&ListBox1, &ListBox2, &ListBox3}) {
        list->OnClick = [this, list] {
            KeepInStep({&CheckListBox1, &ListBox1, &ListBox2, &ListBox3, &ListBox10}, *list);
            ActLoadhtmPatient();
        };
    }
    ListBox2.OnDblClick = [this] { EditCardClick(); };
    ListBox1.OnDblClick = [this] { ActLoadFile(); };
    Edit39.OnKeyUp = [this](int) { Edit39KeyUp(); };

    CheckListBox3.OnClick = [this] { CheckListBox3Click(); };
    for (ui::TListBox* list : {&ListBox7, &ListBox8, &ListBox9}) {
        list->OnClick = [this, list] {
            KeepInStep({&CheckListBox3, &ListBox7, &ListBox8, &ListBox9, &ListBox11}, *list);
            CheckListBox3Click();
        };
    }
    ListBox9.OnDblClick = [this] { ListBox9DblClick(); };

    CheckListBox2.OnClick = [this] { CheckListBox2Click(); };
    for (ui::TListBox* list : {&ListBox4, &ListBox5, &ListBox6})
        list->OnClick = [this, list] { KeepInStep({&CheckListBox2, &ListBox4, &ListBox5, &ListBox6}, *list); };
    Edit40.OnKeyUp = [this](int) { Edit40KeyUp(); };

    CheckListBox8.OnClick = [this] { CheckListBox8Click(); };
    for (ui::TListBox* list : {&ListBox21, &ListBox22, &ListBox23}) {
        list->OnClick = [this, list] {
            KeepInStep({&CheckListBox8, &ListBox21, &ListBox22, &ListBox23}, *list);
            ActLoadhtmrecicled();
        };
    }
}

void TForm1::FillImageList() {
    // Pictures by name; positions are shared with the pickers and dialogs
    // that borrow them, so new ones go at the end.
    static const char* const kImages[] = {
        "site-build", "site-open", "card", "edit", "card-new", "site-export", "analytics", "manual",
        "help", "web", "ok", "close", "open", "refresh", "check-all", "invert", "cancel", "check-all",
        "archive", "recycle", "patients", "delete", "selections", "planning", "save", "print",
        "calendar", "find", "add", "remove", "up", "down", "copy", "paste", "clear", "info", "invert"};
    for (const char* image : kImages) ImageList2.Add(image);
}

// ------------------------------------------------------------------ start

void TForm1::FormCreate() {
    ClientRoot = common::ProgramFolder() + "\\Client";
    WorkingCopyRoot = common::ProgramFolder() + "\\Basehtm";
    DeclareStepAreas();
    RecoverUnfinishedChanges();
    try {
        ActIniForm();
    } catch (const std::exception&) {
        // A damaged glob.txt is reported, in Russian rather than the file
        // layer's English, with the line that stopped it; the indexes keep
        // what was read and the start goes on, so the day list is still checked.
        ui::MessageDlg("Файл настроек \\Base\\glob.txt не прочитан (строка " + sys::IntToStr(globLine_ + 1) +
                           "): в нём должны быть две строки с целыми числами.",
                       ui::mtError, ui::mbOK);
    }
    WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_0.htm");
    Actcount();
}

void TForm1::RecoverUnfinishedChanges() {
    // A check-out, delete or move cut off by a killed program is put back
    // (or finished) before anything reads the cards, and the doctor is told
    // which card it was.
    std::vector<std::string> told;
    bool registriesChanged = false;
    try {
        for (const sys::TRecoveredStep& step : sys::RecoverSteps()) {
            told.push_back(step.text);
            registriesChanged = registriesChanged || (step.finished && step.kind == kRegistryStepKind);
        }
    } catch (const std::exception&) {
        told.push_back("Не удалось проверить незаконченные изменения карточек в папке " +
                       common::ShownPath(common::ProgramFolder() + "\\Tmp_keep") + ".");
    }
    // A move finished here has its registry files made again from the card
    // folders now in place.
    if (registriesChanged) {
        try {
            ActSaveFilePatiennt();
            ActSaveFilerecicled();
        } catch (const std::exception& e) {
            told.push_back("Списки карточек не составлены заново: " + common::FaultText(e) + ".");
        }
    }
    // Writes cut off in the middle leave their temporaries beside the files.
    const std::string root = common::ProgramFolder();
    sys::RemoveStrayTemporaries(WorkingCopyRoot, 3);
    for (const char* folder : {"\\Client\\Patient", "\\Client\\Archives", "\\recicl", "\\Box", "\\Base",
                               "\\Base\\sh_all", "\\Chart", "\\help"})
        sys::RemoveStrayTemporaries(root + folder, 0);
    for (const std::string& text : told) ui::MessageDlg(text, ui::mtWarning, ui::mbOK);
}

void TForm1::ActIniForm() {
    CaptionSetIndex = 0;
    StaffCaptionSetIndex = 0;
    const std::string path = common::ProgramFolder() + "\\Base\\glob.txt";
    if (!sys::FileExists(path)) return;
    sys::TStringList lines;
    globLine_ = 0;
    lines.LoadFromFile(path);
    CaptionSetIndex = sys::StrToInt(lines[0]);
    globLine_ = 1;
    StaffCaptionSetIndex = sys::StrToInt(lines[1]);
}

void TForm1::Actcount() {
    const std::string path = common::ProgramFolder() + "\\Base\\aujour.txt";
    if (!sys::FileExists(path)) return;
    sys::TStringList lines;
    lines.LoadFromFile(path);
    if (lines.Count() == 0 || lines[0] != sys::DateToStr(sys::Date())) sys::DeleteFile(path);
}

// ------------------------------------------------------------------ registries

void TForm1::ActSaveFilePatiennt() {
    TellSkippedCards(PatientRegistry(), RebuildRegistry(PatientRegistry(), false));
    TellSkippedCards(ArchiveRegistry(), RebuildRegistry(ArchiveRegistry(), false));
}

void TForm1::ActSaveFilerecicled() { TellSkippedCards(RecycleRegistry(), RebuildRegistry(RecycleRegistry(), false)); }

void TForm1::ActSaveFileBox() { TellSkippedCards(BoxRegistry(), RebuildRegistry(BoxRegistry(), true)); }

void TForm1::ActLoadPatient() {
    ClearLists({&CheckListBox1, &ListBox1, &ListBox2, &ListBox3, &ListBox10});
    LoadRegistryLists(PatientRegistry(), {{&CheckListBox1, pifStartDate},
                                          {&ListBox1, pifCardNumber},
                                          {&ListBox2, pifName},
                                          {&ListBox3, pifStartDate2},
                                          {&ListBox10, pifFolder}});
    ActActiveIB();
}

void TForm1::ActLoadArchives() {
    ClearLists({&CheckListBox2, &ListBox5, &ListBox4, &ListBox6});
    LoadRegistryLists(ArchiveRegistry(), {{&CheckListBox2, pifStartDate},
                                          {&ListBox5, pifCardNumber},
                                          {&ListBox4, pifName},
                                          {&ListBox6, pifStartDate2}});
}

void TForm1::ActLoadrecicled() {
    ClearLists({&CheckListBox8, &ListBox21, &ListBox23, &ListBox22});
    LoadRegistryLists(RecycleRegistry(), {{&CheckListBox8, pifStartDate},
                                          {&ListBox21, pifCardNumber},
                                          {&ListBox23, pifName},
                                          {&ListBox22, pifStartDate2}});
    if (CheckListBox8.Count() == 0) ui::ShowMessage("В корзине историй болезни нет");
}

// ------------------------------------------------------------------ the active card

bool TForm1::ActLoadFile() { return CheckOutChosenRow(); }

bool TForm1::CheckOutChosenRow() {
    bool done = true;
    const std::string indexFile = RegistryFile(PatientRegistry());
    const int chosen = CheckListBox1.ItemIndex();
    const int tab = PageControl1.ActivePageIndex();
    if ((tab == 0 || tab == 1) && chosen >= 0) {
        sys::TStringList lines;
        if (sys::FileExists(indexFile)) lines.LoadFromFile(indexFile);
        const int active = FindActiveLine(lines);
        // A line naming no card, or a full working copy that no line claims:
        // the workspace must not open on a card the status bar does not name.
        const std::string refusal =
            CheckOutRefusal(common::ProgramFolder(), WorkingCopyRoot, lines, active, chosen);
        if (!refusal.empty()) {
            ui::MessageDlg(refusal, ui::mtError, ui::mbOK);
            done = false;
        } else if (chosen != active) {
            try {
                SwitchWorkingCopy(common::ProgramFolder(), WorkingCopyRoot, active, chosen);
            } catch (const ECheckoutError& e) {
                ui::MessageDlg(e.Message(), ui::mtError, ui::mbOK);
                done = false;
            }
        }
    }
    ActActiveIB();
    return done;
}

void TForm1::ActActiveIB() {
    std::string text = "В работе следующая карточка: ";
    const std::string indexFile = RegistryFile(PatientRegistry());
    if (sys::FileExists(indexFile)) {
        sys::TStringList lines;
        lines.LoadFromFile(indexFile);
        const int a = FindActiveLine(lines);
        if (a >= 0 && a < CheckListBox1.Count() && a < ListBox2.Count() && a < ListBox3.Count() &&
            a < ListBox1.Count()) {
            text += " " + CheckListBox1.Items()[a] + " " + ListBox2.Items()[a] + " " + ListBox3.Items()[a] +
                    " " + ListBox1.Items()[a];
        }
    }
    StatusBar1.Panels(1).SetText(text);
}

void TForm1::ActCheckPatient() {
    const std::string indexFile = RegistryFile(PatientRegistry());
    if (!sys::FileExists(indexFile)) return;
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    const int a = FindActiveLine(lines);
    if (a >= 0 && a < CheckListBox1.Count()) CheckListBox1.SetChecked(a, false);
}

// ------------------------------------------------------------------ pages

void TForm1::ActLoadhtmPatient() {
    if (PageControl1.ActivePageIndex() >= 2) return;
    std::string page = common::ProgramFolder() + "\\Chart\\index_1.htm";
    StatusBar1.Panels(0).SetText("");
    const int row = CheckListBox1.ItemIndex();
    if (CheckListBox1.Count() > 0 && row >= 0) {
        const std::string folder = FolderOfRow(RegistryFile(PatientRegistry()), row);
        if (!folder.empty()) {
            page = PatientRegistry() + "\\" + folder + "\\index_main.htm";
            const std::string name = row < ListBox2.Count() ? ListBox2.Items()[row] : std::string();
            StatusBar1.Panels(0).SetText("Пациенты. История болезни: " + name);
        }
    }
    WebBrowser1.Navigate(page);
}

void TForm1::ActLoadhtmrecicled() {
    std::string page = common::ProgramFolder() + "\\Chart\\index_5.htm";
    StatusBar1.Panels(0).SetText("");
    const int row = CheckListBox8.ItemIndex();
    if (CheckListBox8.Count() > 0 && row >= 0) {
        const std::string folder = FolderOfRow(RegistryFile(RecycleRegistry()), row);
        if (!folder.empty()) {
            page = RecycleRegistry() + "\\" + folder + "\\index_main.htm";
            const std::string name = row < ListBox23.Count() ? ListBox23.Items()[row] : std::string();
            StatusBar1.Panels(0).SetText("Корзина. История болезни: " + name);
        }
    }
    WebBrowser1.Navigate(page);
}

void TForm1::ActLoadIBHtm() {
    StatusBar1.Panels(0).SetText("");
    if (PageControl1.ActivePageIndex() != 0) return;
    WebBrowser1.Navigate(common::ProgramFolder() + "\\Chart\\index_1.htm");
    StatusBar1.Panels(0).SetText("Пациенты");
}

void TForm1::ActNavigateIndex() { ActLoadIBHtm(); }

// ------------------------------------------------------------------ list clicks

void TForm1::CheckListBox1Click() {
    KeepInStep({&CheckListBox1, &ListBox1, &ListBox2, &ListBox3, &ListBox10}, CheckListBox1);
    ActLoadhtmPatient();
}

void TForm1::CheckListBox2Click() {
    KeepInStep({&CheckListBox2, &ListBox4, &ListBox5, &ListBox6}, CheckListBox2);
}

void TForm1::CheckListBox3Click() {
    KeepInStep({&CheckListBox3, &ListBox7, &ListBox8, &ListBox9, &ListBox11}, CheckListBox3);
    const int row = ListBox11.ItemIndex();
    if (row < 0 || row >= ListBox11.Count()) return;
    const std::string& folder = ListBox11.Items()[row];
    for (int i = 0; i < ListBox10.Count(); ++i) {
        if (sys::AnsiSameText(ListBox10.Items()[i], folder)) {
            CheckListBox1.SetItemIndex(i);
            CheckListBox1Click();
            return;
        }
    }
}

// The double click's first click has put the patients list on the row's
// card; when that card is not in the list the patients list still points at
// another one, and editing would open the wrong patient.
void TForm1::ListBox9DblClick() {
    if (CheckListBox1.Count() > 0 && !SelectionRowIsChosenPatient()) {
        ui::ShowMessage("Этой карточки нет в списке пациентов");
        return;
    }
    EditCardClick();
}

bool TForm1::SelectionRowIsChosenPatient() const {
    const int row = ListBox11.ItemIndex();
    const int patient = CheckListBox1.ItemIndex();
    return row >= 0 && row < ListBox11.Count() && patient >= 0 && patient < ListBox10.Count() &&
           sys::AnsiSameText(ListBox10.Items()[patient], ListBox11.Items()[row]);
}

void TForm1::CheckListBox8Click() {
    KeepInStep({&CheckListBox8, &ListBox21, &ListBox22, &ListBox23}, CheckListBox8);
    ActLoadhtmrecicled();
}

void TForm1::Edit39KeyUp() {
    const std::string& text = Edit39.Text();
    if (text.empty()) return;
    const int row = FindNameRow(ListBox2.Items(), text);
    if (row < 0) return;
    ListBox2.SetItemIndex(row);
    KeepInStep({&CheckListBox1, &ListBox1, &ListBox2, &ListBox3, &ListBox10}, ListBox2);
    ActLoadhtmPatient();
}

void TForm1::Edit40KeyUp() {
    // The archive search finds the name the same way; archive rows show no page.
    const std::string& text = Edit40.Text();
    if (text.empty()) return;
    const int row = FindNameRow(ListBox4.Items(), text);
    if (row < 0) return;
    ListBox4.SetItemIndex(row);
    KeepInStep({&CheckListBox2, &ListBox4, &ListBox5, &ListBox6}, ListBox4);
}

// ------------------------------------------------------------------ toolbar commands

void TForm1::OpenSiteClick() {
    const std::string path = common::ProgramFolder() + "\\Base\\index.htm";
    if (sys::FileExists(path))
        shell::ShellOpen(path);
    else
        ui::ShowMessage("Web узел ещё не создан: нажмите \"Создать Web узел\"");
}

void TForm1::CardPageClick() {
    if (CheckListBox1.Count() == 0) {
        ui::ShowMessage("Откройте список");
        return;
    }
    const int row = CheckListBox1.ItemIndex();
    if (row < 0) {
        ui::ShowMessage("Выберите историю болезни");
        return;
    }
    sys::TStringList lines;
    lines.LoadFromFile(RegistryFile(PatientRegistry()));
    const std::string folder = CardFolderOfLine(lines, row);
    if (folder.empty()) return;
    const std::string page = PatientRegistry() + "\\" + folder + "\\index_main.htm";
    if (sys::FileExists(page)) shell::ShellOpen(page);
}

void TForm1::EditCardClick() {
    if (CheckListBox1.Count() == 0) {
        ui::ShowMessage("Откройте список пациентов");
        return;
    }
    // After a failed switch the workspace would show the wrong card.
    if (!ActLoadFile()) return;
    Form4->ActLoadTW();
    Form4->WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_2.htm");
    Form4->ShowModal();
}

void TForm1::StartAnalyticsClick() {
    const std::string missing = "В Вашем пакете программа обработки данных не установленна";
    sys::TStringList folders;
    common::ListSubfolders(common::ProgramFolder() + "\\stat_all", folders);
    if (folders.Count() == 0) {
        ui::ShowMessage(missing);
        return;
    }
    sys::TStringList programs;
    common::ListFilesByExt(folders[0], "exe", programs);
    if (programs.Count() == 0) {
        ui::ShowMessage(missing);
        return;
    }
    shell::StartProgram(programs[0]);
}

void TForm1::ManualClick() {
    // The manual is a page with pictures, which any desktop and the
    // program's own browser show; a folder brought over from Windows may
    // still hold the old document alone.
    for (const char* name : {"\\Help\\Руководство ВОП.htm", "\\Help\\Руководство ВОП.doc"}) {
        const std::string path = common::ProgramFolder() + name;
        if (sys::FileExists(path)) {
            shell::ShellOpen(path);
            return;
        }
    }
}

void TForm1::HelpClick() { WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_0.htm"); }

void TForm1::MakerSiteClick() {
    const std::string address = common::InstallationSettings().MakerWebAddress;
    if (!address.empty()) shell::ShellOpen(address);
}

void TForm1::ToolButton12Click() {
    ToolButton18.SetEnabled(true);
    ActLoadPatient();
}

void TForm1::ToolButton18Click() {
    Form63->ComboBox1Click();
    Form63->SetLeft(Left());
    Form63->SetTop(Top());
    Form63->Show();
}

void TForm1::ToolButton19Click() { Form75->ShowModal(); }

void TForm1::ToolButton13Click() {
    if (CheckListBox1.Count() == 0) {
        ui::ShowMessage("Откройте список");
        return;
    }
    const std::string indexFile = RegistryFile(PatientRegistry());
    if (!sys::FileExists(indexFile)) return;
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    const int a = FindActiveLine(lines);
    if (a < 0) return;
    const int n = CheckListBox1.Count();
    int b;
    if (a < n - 1)
        b = a + 1;
    else if (a == n - 1)
        b = a - 1;
    else
        return;
    if (b < 0) return;
    CheckListBox1.SetItemIndex(b);
    CheckListBox1Click();
    CheckListBox1.SetItemIndex(a);
    CheckListBox1Click();
    // The way out and the way back are one step: cut off or failing between
    // them, A is still the card in work, its working copy whole.
    if (PageControl1.ActivePageIndex() == 0 || PageControl1.ActivePageIndex() == 1) {
        const std::string refusal = CheckOutRefusal(common::ProgramFolder(), WorkingCopyRoot, lines, a, b);
        if (!refusal.empty()) {
            ui::MessageDlg(refusal, ui::mtError, ui::mbOK);
        } else {
            try {
                RefreshWorkingCopy(common::ProgramFolder(), WorkingCopyRoot, a, b);
            } catch (const ECheckoutError& e) {
                ui::MessageDlg(e.Message(), ui::mtError, ui::mbOK);
            }
        }
    }
    ActActiveIB();
}

}  // namespace wardbook
