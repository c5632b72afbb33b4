// wardbook/documents/operation_form.h: TForm65, the holder of the card's
// operations. Its controls hold the four records of the selected operation
// (description, preoperative epicrisis, real and expected complications);
// it lists the operations, loads and saves the selected one, adds one to the
// four files and deletes ticked ones from them, always rewriting the four
// files as one step so that they stay line for line. The editors of the
// operation pages fill its controls and press its "Вставить"; the links of
// the complications page show it, on that page alone, as their editor.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "wardbook/documents/operation_captions.h"
#include "wardbook/documents/operation_files.h"

namespace wardbook {

// How one control becomes one field of a record line and back.
struct TOperationField {
    enum Kind {
        ListedDate,  // the selected item of ListBox36; not loaded
        Text,        // an edit, mask edit or combo box, "^", "|" and "%" removed
        Memo,        // one squeezed line, "^" removed
        Flag,        // "1" / "0"
        Team,        // list items, cleaned, each followed by "%"
        Diagnoses,   // list items each followed by "&", numbered in `second`
        Ticked,      // the ticked items of a check list, each followed by "@"
        Study,       // the memo (`second`) when the check box is ticked, else ""
    };
    Kind kind;
    ui::TControl* control;
    ui::TControl* second = nullptr;
};

class TForm65 : public ui::TForm {
public:
    TForm65();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};  // SaveTrigger
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};

    // The selection: never shown; the workspace tree and the navigator choose.
    ui::TPanel Panel1{this, "Panel1", ui::alTop, 60};
    ui::TListBox ListBox36{Panel1, "ListBox36", ui::alLeft, 100};           // field 0 of each line
    ui::TCheckListBox CheckListBox14{Panel1, "CheckListBox14", ui::alLeft, 60};  // "0", "1", ...; ticks delete
    ui::TGroupBox GroupBox189{Panel1, "GroupBox189", "Дата операции", ui::alLeft, 200};
    ui::TMaskEdit MaskEdit40{GroupBox189, "MaskEdit40", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar2{GroupBox189, "ToolBar2", ui::alClient};
    ui::TToolButton ToolButton361{ToolBar2, "ToolButton361", "Календарь"};

    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};

    // ------------------------------------------------ the description
    ui::TTabSheet TabSheet18{PageControl1, "TabSheet18", opcap::kTabSheet18};
    ui::TGroupBox GroupBox357{TabSheet18, "GroupBox357", opcap::kGroupBox357};
    ui::TMaskEdit MaskEdit62{GroupBox357, "MaskEdit62", "!90:00;1;_"};
    ui::TGroupBox GroupBox358{TabSheet18, "GroupBox358", opcap::kGroupBox358};
    ui::TMaskEdit MaskEdit63{GroupBox358, "MaskEdit63", "!90:00;1;_"};
    ui::TGroupBox GroupBox191{TabSheet18, "GroupBox191", opcap::kGroupBox191};
    ui::TComboBox ComboBox101{GroupBox191, "ComboBox101"};
    ui::TGroupBox GroupBox190{TabSheet18, "GroupBox190", "Кол-во дней до операции"};
    ui::TEdit Edit86{GroupBox190, "Edit86"};
    ui::TGroupBox GroupBox192{TabSheet18, "GroupBox192", "Летальный исход во время операции"};
    ui::TCheckBox CheckBox77{GroupBox192, "CheckBox77", "Летальный исход"};
    ui::TComboBox ComboBox104{GroupBox192, "ComboBox104"};
    ui::TGroupBox GroupBox196{TabSheet18, "GroupBox196", opcap::kGroupBox196};
    ui::TEdit Edit89{GroupBox196, "Edit89"};
    ui::TLabel Label87{GroupBox196, "Label87", "Уточнение описания операции"};
    ui::TMemo Memo73{GroupBox196, "Memo73"};
    ui::TGroupBox GroupBox193{TabSheet18, "GroupBox193", "Диагноз"};
    ui::TLabel Label88{GroupBox193, "Label88", opcap::kLabel88};
    ui::TEdit Edit90{GroupBox193, "Edit90"};
    ui::TLabel Label84{GroupBox193, "Label84", "Код МКБ"};
    ui::TEdit Edit133{GroupBox193, "Edit133"};
    ui::TLabel Label89{GroupBox193, "Label89", opcap::kLabel89};
    ui::TEdit Edit91{GroupBox193, "Edit91"};
    ui::TLabel Label85{GroupBox193, "Label85", "Код МКБ"};
    ui::TEdit Edit134{GroupBox193, "Edit134"};
    ui::TGroupBox GroupBox198{TabSheet18, "GroupBox198", opcap::kGroupBox198};
    ui::TMemo Memo74{GroupBox198, "Memo74"};
    ui::TGroupBox GroupBox199{TabSheet18, "GroupBox199", opcap::kGroupBox199};
    ui::TMemo Memo75{GroupBox199, "Memo75"};
    ui::TGroupBox GroupBox200{TabSheet18, "GroupBox200", opcap::kGroupBox200};
    ui::TMemo Memo76{GroupBox200, "Memo76"};
    ui::TGroupBox GroupBox201{TabSheet18, "GroupBox201", opcap::kGroupBox201};
    ui::TMemo Memo77{GroupBox201, "Memo77"};
    ui::TGroupBox GroupBox202{TabSheet18, "GroupBox202", opcap::kGroupBox202};
    ui::TMemo Memo78{GroupBox202, "Memo78"};
    ui::TGroupBox GroupBox203{TabSheet18, "GroupBox203", opcap::kGroupBox203};
    ui::TLabel Label90{GroupBox203, "Label90", opcap::kLabel90};
    ui::TEdit Edit92{GroupBox203, "Edit92"};
    ui::TLabel Label91{GroupBox203, "Label91", opcap::kLabel91};
    ui::TComboBox ComboBox70{GroupBox203, "ComboBox70"};
    ui::TLabel Label92{GroupBox203, "Label92", opcap::kLabel92};
    ui::TComboBox ComboBox69{GroupBox203, "ComboBox69"};
    ui::TGroupBox GroupBox197{TabSheet18, "GroupBox197", opcap::kGroupBox197};
    ui::TLabel Label93{GroupBox197, "Label93", "Хирурги"};
    ui::TListBox ListBox25{GroupBox197, "ListBox25"};
    ui::TLabel Label94{GroupBox197, "Label94", "Ассистенты"};
    ui::TListBox ListBox26{GroupBox197, "ListBox26"};
    ui::TLabel Label95{GroupBox197, "Label95", "Анестезиологи"};
    ui::TListBox ListBox27{GroupBox197, "ListBox27"};
    ui::TLabel Label96{GroupBox197, "Label96", "Медсестры"};
    ui::TListBox ListBox28{GroupBox197, "ListBox28"};

    // ------------------------------------------------ the preoperative epicrisis
    ui::TTabSheet TabSheet19{PageControl1, "TabSheet19", opcap::kTabSheet19};
    ui::TGroupBox GroupBox217{TabSheet19, "GroupBox217", opcap::kGroupBox217};
    ui::TMaskEdit MaskEdit36{GroupBox217, "MaskEdit36", "!99/99/00;1;_"};
    ui::TGroupBox GroupBox209{TabSheet19, "GroupBox209", opcap::kGroupBox209};
    ui::TLabel Label98{GroupBox209, "Label98", "МКБ 10"};
    ui::TEdit Edit105{GroupBox209, "Edit105"};
    ui::TLabel Label100{GroupBox209, "Label100", "Шифр"};
    ui::TEdit Edit106{GroupBox209, "Edit106"};
    ui::TLabel Label99{GroupBox209, "Label99", opcap::kLabel99};
    ui::TEdit Edit107{GroupBox209, "Edit107"};
    ui::TLabel Label104{GroupBox209, "Label104", "Код"};
    ui::TEdit Edit108{GroupBox209, "Edit108"};
    ui::TLabel Label103{GroupBox209, "Label103", opcap::kLabel103};
    ui::TCheckListBox CheckListBox24{GroupBox209, "CheckListBox24"};
    ui::TListBox ListBox29{GroupBox209, "ListBox29"};
    ui::TLabel Label101{GroupBox209, "Label101", opcap::kLabel101};
    ui::TMemo Memo79{GroupBox209, "Memo79"};
    ui::TLabel Label102{GroupBox209, "Label102", opcap::kLabel102};
    ui::TMemo Memo80{GroupBox209, "Memo80"};
    ui::TGroupBox GroupBox210{TabSheet19, "GroupBox210", opcap::kGroupBox210};
    ui::TCheckBox CheckBox1{GroupBox210, "CheckBox1", opcap::kStudies[0]};
    ui::TMemo Memo81{GroupBox210, "Memo81"};
    ui::TCheckBox CheckBox20{GroupBox210, "CheckBox20", opcap::kStudies[1]};
    ui::TMemo Memo102{GroupBox210, "Memo102"};
    ui::TCheckBox CheckBox31{GroupBox210, "CheckBox31", opcap::kStudies[2]};
    ui::TMemo Memo103{GroupBox210, "Memo103"};
    ui::TCheckBox CheckBox33{GroupBox210, "CheckBox33", opcap::kStudies[3]};
    ui::TMemo Memo104{GroupBox210, "Memo104"};
    ui::TCheckBox CheckBox34{GroupBox210, "CheckBox34", opcap::kStudies[4]};
    ui::TMemo Memo105{GroupBox210, "Memo105"};
    ui::TCheckBox CheckBox35{GroupBox210, "CheckBox35", opcap::kStudies[5]};
    ui::TMemo Memo106{GroupBox210, "Memo106"};
    ui::TCheckBox CheckBox36{GroupBox210, "CheckBox36", opcap::kStudies[6]};
    ui::TMemo Memo107{GroupBox210, "Memo107"};
    ui::TCheckBox CheckBox37{GroupBox210, "CheckBox37", opcap::kStudies[7]};
    ui::TMemo Memo108{GroupBox210, "Memo108"};
    ui::TCheckBox CheckBox38{GroupBox210, "CheckBox38", opcap::kStudies[8]};
    ui::TMemo Memo109{GroupBox210, "Memo109"};
    ui::TCheckBox CheckBox39{GroupBox210, "CheckBox39", opcap::kStudies[9]};
    ui::TMemo Memo110{GroupBox210, "Memo110"};
    ui::TCheckBox CheckBox40{GroupBox210, "CheckBox40", opcap::kStudies[10]};
    ui::TMemo Memo111{GroupBox210, "Memo111"};
    ui::TCheckBox CheckBox41{GroupBox210, "CheckBox41", opcap::kStudies[11]};
    ui::TMemo Memo112{GroupBox210, "Memo112"};
    ui::TCheckBox CheckBox42{GroupBox210, "CheckBox42", opcap::kStudies[12]};
    ui::TMemo Memo113{GroupBox210, "Memo113"};
    ui::TCheckBox CheckBox43{GroupBox210, "CheckBox43", opcap::kStudies[13]};
    ui::TMemo Memo114{GroupBox210, "Memo114"};
    ui::TCheckBox CheckBox44{GroupBox210, "CheckBox44", opcap::kStudies[14]};
    ui::TMemo Memo115{GroupBox210, "Memo115"};
    ui::TGroupBox GroupBox211{TabSheet19, "GroupBox211", "Подготовка"};
    ui::TLabel Label107{GroupBox211, "Label107", opcap::kLabel107};
    ui::TComboBox ComboBox71{GroupBox211, "ComboBox71"};
    ui::TLabel Label108{GroupBox211, "Label108", opcap::kLabel108};
    ui::TComboBox ComboBox72{GroupBox211, "ComboBox72"};
    ui::TGroupBox GroupBox212{TabSheet19, "GroupBox212", opcap::kGroupBox212};
    ui::TMemo Memo82{GroupBox212, "Memo82"};
    ui::TGroupBox GroupBox213{TabSheet19, "GroupBox213", opcap::kGroupBox213};
    ui::TMemo Memo83{GroupBox213, "Memo83"};
    ui::TGroupBox GroupBox291{TabSheet19, "GroupBox291", opcap::kGroupBox291};
    ui::TMemo Memo116{GroupBox291, "Memo116"};
    ui::TGroupBox GroupBox292{TabSheet19, "GroupBox292", opcap::kGroupBox292};
    ui::TMemo Memo117{GroupBox292, "Memo117"};
    ui::TGroupBox GroupBox293{TabSheet19, "GroupBox293", opcap::kGroupBox293};
    ui::TMemo Memo118{GroupBox293, "Memo118"};
    ui::TGroupBox GroupBox214{TabSheet19, "GroupBox214", opcap::kGroupBox214};
    ui::TLabel Label110{GroupBox214, "Label110", opcap::kLabel110};
    ui::TComboBox ComboBox74{GroupBox214, "ComboBox74"};
    ui::TLabel Label111{GroupBox214, "Label111", opcap::kLabel111};
    ui::TComboBox ComboBox73{GroupBox214, "ComboBox73"};
    ui::TGroupBox GroupBox215{TabSheet19, "GroupBox215", opcap::kGroupBox215};
    ui::TEdit Edit111{GroupBox215, "Edit111"};
    ui::TEdit Edit112{GroupBox215, "Edit112"};
    ui::TEdit Edit113{GroupBox215, "Edit113"};
    ui::TGroupBox GroupBox216{TabSheet19, "GroupBox216", opcap::kGroupBox216};
    ui::TEdit Edit110{GroupBox216, "Edit110"};
    ui::TEdit Edit114{GroupBox216, "Edit114"};
    ui::TEdit Edit115{GroupBox216, "Edit115"};

    // ------------------------------------------------ the complications expected before it
    ui::TTabSheet TabSheet21{PageControl1, "TabSheet21", "Ожидаемые осложнения"};
    ui::TGroupBox GroupBox504{TabSheet21, "GroupBox504",
                              "Ожидаемые послеоперационные осложнения (Предоперационный эпикриз)"};
    ui::TCheckBox CheckBox87{GroupBox504, "CheckBox87", opcap::kComplications};
    ui::TCheckBox CheckBox91{GroupBox504, "CheckBox91", opcap::kSurgical};
    ui::TGroupBox GroupBox503{GroupBox504, "GroupBox503", opcap::kSuppuration};
    ui::TCheckBox CheckBox88{GroupBox503, "CheckBox88", opcap::kInfiltration};
    ui::TMemo Memo167{GroupBox503, "Memo167"};
    ui::TCheckBox CheckBox89{GroupBox503, "CheckBox89", opcap::kHyperaemia};
    ui::TMemo Memo168{GroupBox503, "Memo168"};
    ui::TCheckBox CheckBox90{GroupBox503, "CheckBox90", opcap::kDischarge};
    ui::TComboBox ComboBox110{GroupBox503, "ComboBox110"};
    ui::TGroupBox GroupBox505{GroupBox504, "GroupBox505", opcap::kUrinary};
    ui::TCheckListBox CheckListBox33{GroupBox505, "CheckListBox33"};
    ui::TGroupBox GroupBox506{GroupBox504, "GroupBox506", opcap::kPulmonary};
    ui::TCheckListBox CheckListBox34{GroupBox506, "CheckListBox34"};
    ui::TGroupBox GroupBox507{GroupBox504, "GroupBox507", opcap::kThromboembolic};
    ui::TCheckBox CheckBox92{GroupBox507, "CheckBox92", opcap::kEmbolism};
    ui::TCheckBox CheckBox93{GroupBox507, "CheckBox93", opcap::kThrombophlebitis};
    ui::TMemo Memo169{GroupBox507, "Memo169"};
    ui::TGroupBox GroupBox510{GroupBox504, "GroupBox510", opcap::kCardiovascular};
    ui::TCheckListBox CheckListBox35{GroupBox510, "CheckListBox35"};
    ui::TGroupBox GroupBox508{GroupBox504, "GroupBox508", opcap::kRemarks};
    ui::TCheckBox CheckBox95{GroupBox508, "CheckBox95", "Есть замечания"};
    ui::TMemo Memo171{GroupBox508, "Memo171"};

    // ------------------------------------------------ the real complications: the page shown
    ui::TTabSheet TabSheet20{PageControl1, "TabSheet20", opcap::kComplications};
    ui::TGroupBox GroupBox490{TabSheet20, "GroupBox490", "Реальные послеоперационные осложнения", ui::alClient};
    ui::TPanel Panel2{GroupBox490, "Panel2", ui::alTop, 52};
    ui::TCheckBox CheckBox79{Panel2, "CheckBox79", opcap::kComplications, ui::alLeft, 230};
    ui::TGroupBox GroupBox491{Panel2, "GroupBox491", "Дата начала осложнения", ui::alLeft, 170};
    ui::TMaskEdit MaskEdit74{GroupBox491, "MaskEdit74", "!99/99/00;1;_", ui::alLeft, 90};
    ui::TGroupBox GroupBox495{Panel2, "GroupBox495", opcap::kSurgical, ui::alClient};
    ui::TCheckBox CheckBox84{GroupBox495, "CheckBox84", opcap::kSurgical, ui::alLeft, 200};
    ui::TComboBox ComboBox109{GroupBox495, "ComboBox109", ui::alLeft, 140};
    ui::TGroupBox GroupBox494{GroupBox490, "GroupBox494", opcap::kSuppuration, ui::alTop, 120};
    ui::TPanel Panel3{GroupBox494, "Panel3", ui::alTop, 36};
    ui::TCheckBox CheckBox81{Panel3, "CheckBox81", opcap::kInfiltration, ui::alLeft, 160};
    ui::TMemo Memo165{Panel3, "Memo165", ui::alClient};
    ui::TPanel Panel4{GroupBox494, "Panel4", ui::alTop, 36};
    ui::TCheckBox CheckBox82{Panel4, "CheckBox82", opcap::kHyperaemia, ui::alLeft, 160};
    ui::TMemo Memo166{Panel4, "Memo166", ui::alClient};
    ui::TPanel Panel5{GroupBox494, "Panel5", ui::alTop, 30};
    ui::TCheckBox CheckBox83{Panel5, "CheckBox83", opcap::kDischarge, ui::alLeft, 160};
    ui::TComboBox ComboBox108{Panel5, "ComboBox108", ui::alLeft, 160};
    ui::TPanel Panel6{GroupBox490, "Panel6", ui::alTop, 96};
    ui::TGroupBox GroupBox496{Panel6, "GroupBox496", opcap::kUrinary, ui::alLeft, 290};
    ui::TCheckListBox CheckListBox30{GroupBox496, "CheckListBox30", ui::alClient};
    ui::TGroupBox GroupBox497{Panel6, "GroupBox497", opcap::kPulmonary, ui::alLeft, 210};
    ui::TCheckListBox CheckListBox31{GroupBox497, "CheckListBox31", ui::alClient};
    ui::TGroupBox GroupBox500{Panel6, "GroupBox500", opcap::kCardiovascular, ui::alClient};
    ui::TCheckListBox CheckListBox32{GroupBox500, "CheckListBox32", ui::alClient};
    ui::TPanel Panel7{GroupBox490, "Panel7", ui::alClient};
    ui::TGroupBox GroupBox498{Panel7, "GroupBox498", opcap::kThromboembolic, ui::alLeft, 420};
    ui::TPanel Panel8{GroupBox498, "Panel8", ui::alTop, 26};
    ui::TCheckBox CheckBox85{Panel8, "CheckBox85", opcap::kEmbolism, ui::alLeft, 120};
    ui::TCheckBox CheckBox86{Panel8, "CheckBox86", opcap::kThrombophlebitis, ui::alLeft, 160};
    ui::TMemo Memo164{GroupBox498, "Memo164", ui::alClient};
    ui::TGroupBox GroupBox502{Panel7, "GroupBox502", opcap::kRemarks, ui::alClient};
    ui::TCheckBox CheckBox94{GroupBox502, "CheckBox94", "Есть замечания", ui::alTop, 24};
    ui::TMemo Memo170{GroupBox502, "Memo170", ui::alClient};
    ui::TPanel Panel9{GroupBox490, "Panel9", ui::alBottom, 52};
    ui::TGroupBox GroupBox492{Panel9, "GroupBox492", opcap::kAttendingDoctor, ui::alClient};
    ui::TEdit Edit306{GroupBox492, "Edit306", ui::alLeft, 150};
    ui::TEdit Edit307{GroupBox492, "Edit307", ui::alLeft, 130};
    ui::TEdit Edit308{GroupBox492, "Edit308", ui::alLeft, 150};
    ui::TGroupBox GroupBox493{Panel9, "GroupBox493", "Дата", ui::alRight, 130};
    ui::TMaskEdit MaskEdit75{GroupBox493, "MaskEdit75", "!99/99/00;1;_", ui::alLeft, 90};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoadBoxOperation{ActionList1, "ActLoadBoxOperation"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};
    ui::TAction ActLoad_epi_operation{ActionList1, "ActLoad_epi_operation"};
    ui::TAction ActSave_epi_operation{ActionList1, "ActSave_epi_operation"};
    ui::TAction ActLoad_oslog_all{ActionList1, "ActLoad_oslog_all"};
    ui::TAction ActSave_oslog_all{ActionList1, "ActSave_oslog_all"};
    ui::TAction ActLoad_oslog_epi_hy{ActionList1, "ActLoad_oslog_epi_hy"};
    ui::TAction ActSave_oslog_epi_hy{ActionList1, "ActSave_oslog_epi_hy"};
    ui::TAction Act_Add{ActionList1, "Act_Add"};
    ui::TAction Act_delete{ActionList1, "Act_delete"};
    ui::TAction ActClear{ActionList1, "ActClear"};

    // Selecting an operation: both lists on it, its date in MaskEdit40,
    // its four records loaded.
    void ListBox36Click();
    void CheckListBox14Click();
    // "Вставить": the four records of the selected operation saved together,
    // then the complication, description and epicrisis views. On screen it
    // also writes the complications edit page, returns the workspace there
    // and closes.
    void ToolButton1Click();

    // The links of the complications edit page: this form on its
    // complications page alone, the browser brought back to `anchor` after
    // an insert; closed without one, the form loads the operation again so
    // that nothing the doctor left unsaved goes into a later save.
    void ShowComplicationsEditor(int anchor);

    // The record line of a file built from the controls.
    std::string RecordLine(TOperationFile file) const;

private:
    void FormCreate();
    void Select(int index);
    // The load of one file into its controls; false (and a message) when
    // its line of the selected operation is not there.
    bool Load(TOperationFile file);
    // The four files with the selected operation's lines from the controls
    // (only `which` when given); false (and a message) without a selection.
    bool Save(int which = -1);
    void Add();
    void Delete();
    void Clear();
    void Rebuild();
    // The two selection lists numbered for the dates.
    void FillLists(const sys::TStringList& dates, int selected);
    std::vector<TOperationField> fields_[kOperationFileCount];
    int returnAnchor_ = -1;
    bool inserted_ = false;
};

extern TForm65* Form65;

}  // namespace wardbook
