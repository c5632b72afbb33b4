// wardbook/documents/visit_record_form.h: TForm110, the hidden holder of the
// visit record (types 0 to 3) whose controls the visit editors fill.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/documents/holder_form.h"

namespace wardbook {

class TForm110 : public TDocumentHolder {
public:
    TForm110();

    int DocumentType() const override { return ComboBox2.ItemIndex(); }

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop};
    ui::TToolButton ToolButton159{ToolBar1, "ToolButton159", "Записать данные"};  // SaveTrigger

    // Selection: kind, new-entry date and its buttons.
    ui::TComboBox ComboBox2{this, "ComboBox2"};
    ui::TMaskEdit MaskEdit1{this, "MaskEdit1", "!99/99/00;1;_"};
    ui::TSpeedButton SpeedButton207{this, "SpeedButton207"};  // add
    ui::TSpeedButton SpeedButton276{this, "SpeedButton276"};  // calendar

    // Lines 0 to 6: control header and reserved fields; Edit9 is not stored.
    ui::TEdit Edit1{this, "Edit1"};
    ui::TEdit Edit2{this, "Edit2"};
    ui::TEdit Edit3{this, "Edit3"};
    ui::TEdit Edit9{this, "Edit9"};
    ui::TEdit Edit50{this, "Edit50"};
    ui::TEdit Edit51{this, "Edit51"};
    ui::TEdit Edit52{this, "Edit52"};
    ui::TMemo Memo5{this, "Memo5"};

    // Lines 7 to 13: statuses, diagnosis and its code.
    ui::TMemo Memo8{this, "Memo8"};
    ui::TMemo Memo9{this, "Memo9"};
    ui::TMemo Memo10{this, "Memo10"};
    ui::TMemo Memo11{this, "Memo11"};
    ui::TMemo Memo12{this, "Memo12"};
    ui::TMemo Memo1{this, "Memo1"};
    ui::TEdit Edit5{this, "Edit5"};

    // Lines 14 to 18 as rebuilt before a save.
    ui::TMemo Memo13{this, "Memo13"};
    ui::TMemo Memo14{this, "Memo14"};
    ui::TMemo Memo15{this, "Memo15"};
    ui::TMemo Memo16{this, "Memo16"};
    ui::TMemo Memo17{this, "Memo17"};

    // Observation regime (line 14).
    ui::TRadioGroup RadioGroup5{this, "RadioGroup5", "Режим наблюдения"};
    ui::TRadioGroup RadioGroup6{this, "RadioGroup6"};
    ui::TCheckListBox CheckListBox4{this, "CheckListBox4"};  // measure
    ui::TEdit Edit24{this, "Edit24"};
    ui::TEdit Edit25{this, "Edit25"};
    ui::TCheckListBox CheckListBox6{this, "CheckListBox6"};  // care
    ui::TCheckListBox CheckListBox5{this, "CheckListBox5"};  // observe

    // Diet and indicators (line 15).
    ui::TRadioGroup RadioGroup8{this, "RadioGroup8", "Диета"};
    ui::TRadioGroup RadioGroup3{this, "RadioGroup3"};
    ui::TEdit Edit103{this, "Edit103"};  // temperature
    ui::TEdit Edit104{this, "Edit104"};  // pressure, upper
    ui::TEdit Edit105{this, "Edit105"};  // pressure, lower
    ui::TEdit Edit106{this, "Edit106"};  // pulse

    // Analyses (16), medicines (17), studies (18), specialists (19).
    ui::TCheckListBox CheckListBox25{this, "CheckListBox25"};
    ui::TEdit Edit101{this, "Edit101"};
    ui::TCheckListBox CheckListBox12{this, "CheckListBox12"};  // drug
    ui::TListBox ListBox19{this, "ListBox19"};                 // dose
    ui::TListBox ListBox20{this, "ListBox20"};                 // times a day
    ui::TCheckListBox CheckListBox14{this, "CheckListBox14"};
    ui::TCheckListBox CheckListBox15{this, "CheckListBox15"};

    // Lines 20 to 28.
    ui::TEdit Edit113{this, "Edit113"};
    ui::TCheckBox CheckBox34{this, "CheckBox34", "Отправлен в стационар"};
    ui::TCheckBox CheckBox37{this, "CheckBox37", "План ведения больного"};
    ui::TEdit Edit144{this, "Edit144"};
    ui::TMaskEdit MaskEdit30{this, "MaskEdit30", "!90:00;1;_"};
    ui::TMemo Memo80{this, "Memo80"};
    ui::TComboBox ComboBox3{this, "ComboBox3"};
    ui::TMaskEdit MaskEdit2{this, "MaskEdit2", "!90:00;1;_"};
    ui::TMaskEdit MaskEdit3{this, "MaskEdit3", "!99/99/00;1;_"};

    // Privileged prescriptions (29): row numbers, series, number, drug, packs.
    ui::TCheckListBox CheckListBox1{this, "CheckListBox1"};
    ui::TListBox ListBox4{this, "ListBox4"};
    ui::TListBox ListBox6{this, "ListBox6"};
    ui::TListBox ListBox7{this, "ListBox7"};
    ui::TListBox ListBox2{this, "ListBox2"};
    ui::TCheckBox CheckBox1{this, "CheckBox1"};  // next visit given (30)

    // Concomitant diagnoses (31): row numbers, code, diagnosis.
    ui::TCheckListBox CheckListBox7{this, "CheckListBox7"};
    ui::TListBox ListBox3{this, "ListBox3"};
    ui::TListBox ListBox5{this, "ListBox5"};

    // Lines 32 to 39: manipulations, observations, activities, ambulance
    // calls, home visits, kind of disease, vaccinations, procedures.
    ui::TCheckListBox CheckListBox8{this, "CheckListBox8"};
    ui::TCheckListBox CheckListBox9{this, "CheckListBox9"};
    ui::TCheckListBox CheckListBox13{this, "CheckListBox13"};
    ui::TCheckListBox CheckListBox10{this, "CheckListBox10"};
    ui::TCheckListBox CheckListBox16{this, "CheckListBox16"};
    ui::TCheckListBox CheckListBox17{this, "CheckListBox17"};
    ui::TCheckListBox CheckListBox18{this, "CheckListBox18"};
    ui::TCheckListBox CheckListBox19{this, "CheckListBox19"};
    ui::TCheckBox CheckBox2{this, "CheckBox2", "Печатать/не печатать"};  // line 40

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActIniForm{ActionList1, "ActIniForm"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActLoadContol{ActionList1, "ActLoadContol"};
    ui::TAction ActSave_dn{ActionList1, "ActSave_dn"};
    ui::TAction ActAdd_dn{ActionList1, "ActAdd_dn"};
    ui::TAction ActClear{ActionList1, "ActClear"};
    ui::TAction Act_delete_record_dn{ActionList1, "Act_delete_record_dn"};
    ui::TAction ActDieta_Memo14{ActionList1, "ActDieta_Memo14"};
    ui::TAction ActIi_Memo17{ActionList1, "ActIi_Memo17"};
    ui::TAction ActAnal_Memo15{ActionList1, "ActAnal_Memo15"};
    ui::TAction ActMedicament_Memo16{ActionList1, "ActMedicament_Memo16"};
    ui::TAction ActNadzor_Memo13{ActionList1, "ActNadzor_Memo13"};

    void ComboBox1Click();
    void ComboBox2Click();
    void ListBox1Click();
    void RadioGroup5Click();
    void RadioGroup8Click();
    void CheckListBox25Click();
    void ToolButton159Click();
    void SpeedButton207Click();
    void SpeedButton276Click();  // calendar for MaskEdit1

    // The eight check lists of lines 32 to 39, in line order.
    ui::TCheckListBox* DiaryDataList(int k);

protected:
    bool SaveRecord() override;
    void WriteViews() override;
    void WriteEditPage() override;
    void ClearFields() override;
    void PressSaveTrigger() override { ToolButton159.Click(); }
    void YearChoice() override { ComboBox1Click(); }

private:
    void FormCreate();
    void IniForm();
    void Load();
    void LoadControl();
    bool Save();
    void Clear();
    void BuildDietLine();
    void BuildStudiesLine();
    void BuildAnalysesLine();
    void BuildMedicinesLine();
    void BuildRegimeLine();
    void ParseRegime(const std::string& line);
    void ParseDiet(const std::string& line);
    void ParseItems(const std::string& line, ui::TCheckListBox& list, bool analyses);
    void ParseMedicines(const std::string& line);

    // A masked field keeps its stored text byte for byte while the doctor
    // leaves it as the load showed it (an upgraded "00.00" start time is
    // not turned into "00:00" by the mask).
    struct TStoredMaskText {
        ui::TMaskEdit* edit;
        int line;
        std::string stored;
        std::string shown;
        bool loaded = false;
    };
    TStoredMaskText maskTexts_[3] = {{&MaskEdit30, 24, {}, {}}, {&MaskEdit2, 27, {}, {}}, {&MaskEdit3, 28, {}, {}}};
    std::string MaskLine(ui::TMaskEdit& edit) const;
};

extern TForm110* Form110;

// The lists that follow a choice, shared by the holder and the regime and
// diet popups: the refinements of a regime and the tables of a diet group,
// item 0 chosen; empty where the choice has none.
void FillRegimeRefinements(int regime, ui::TRadioGroup& refinements);
void AddDietGroupNames(sys::TStringList& list);
void FillDietTables(const ui::TRadioGroup& groups, ui::TRadioGroup& tables);

}  // namespace wardbook
