// wardbook/documents/epicrisis_form.h: what the two epicrisis holders share
// (TForm27, the epicrisis of taking on dispensary registration, and TForm30,
// the epicrisis for the year). Each is the holder of its type and, shown
// modally from its edit page, the editor of the whole document: its popup
// buttons only fill its controls, and "Вставить" saves, rewrites the pages,
// sends the workspace back to the edit page and closes.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "wardbook/documents/holder_form.h"

namespace wardbook {

// A section of the document: the flag that puts it on the page, its memo
// and the two buttons that fill the memo (the free-text editor and the
// personal templates on their slots). On screen a section is a band of the
// flag with its buttons over the memo.
inline constexpr int kSectionHeight = 118;
inline constexpr int kSectionHeadHeight = 26;
struct TEpicrisisSection {
    ui::TCheckBox* flag;
    ui::TMemo* memo;
    ui::TToolButton* textButton;
    ui::TToolButton* templateButton;
    int textSlot;
    int templateSlot;
};

// The slots of the shared pickers that differ between the two holders.
struct TEpicrisisSlots {
    int mainDiagnosis;        // ICD-10 picker: Edit5, Edit4
    int secondDiagnosis;      // ICD-10 picker: Edit2, Edit1
    int doctor;               // doctor picker: Edit59, Edit60, Edit61
    int compositionDate;      // calendar: MaskEdit1
    int newEntryDate;         // calendar: MaskEdit7
};

// The messages of a "Вставить" that could not save.
extern const char* const kEpicrisisNoEntry;
extern const char* const kEpicrisisNoCard;

class TEpicrisisHolder : public TDocumentHolder {
public:
    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};  // SaveTrigger
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    // The check-all and invert buttons follow on this bar (their names differ).

    // The selection, on a panel that is never shown.
    ui::TPanel Panel1{this, "Panel1", ui::alTop, 40};
    ui::TMaskEdit MaskEdit7{Panel1, "MaskEdit7", "!99/99/00;1;_"};  // date of a new entry
    ui::TToolBar ToolBar2{Panel1, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton22{ToolBar2, "ToolButton22", "Календарь"};
    ui::TButton Button1{Panel1, "Button1", "Добавить"};
    ui::TButton Button2{Panel1, "Button2", "Удалить"};

    // The date of drawing up and the doctor, below the document.
    ui::TPanel Panel2{this, "Panel2", ui::alBottom, 60};
    ui::TGroupBox GroupBox20{Panel2, "GroupBox20", "Дата составления", ui::alLeft, 200};
    ui::TMaskEdit MaskEdit1{GroupBox20, "MaskEdit1", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar3{GroupBox20, "ToolBar3", ui::alClient};
    ui::TToolButton ToolButton26{ToolBar3, "ToolButton26", "Календарь"};
    ui::TGroupBox GroupBox21{Panel2, "GroupBox21", "Врач (фамилия, имя, отчество)", ui::alClient};
    ui::TEdit Edit59{GroupBox21, "Edit59", ui::alLeft, 140};
    ui::TEdit Edit60{GroupBox21, "Edit60", ui::alLeft, 120};
    ui::TEdit Edit61{GroupBox21, "Edit61", ui::alLeft, 140};
    ui::TToolBar ToolBar4{GroupBox21, "ToolBar4", ui::alClient};
    ui::TToolButton ToolButton254{ToolBar4, "ToolButton254", "Выбрать врача"};

    // The document, on pages: the diagnoses first.
    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Эпикриз"};
    ui::TGroupBox GroupBox1{TabSheet1, "GroupBox1", "Диагноз (код МКБ 10, наименование)", ui::alTop, 52};
    ui::TEdit Edit5{GroupBox1, "Edit5", ui::alLeft, 80};
    ui::TToolBar ToolBar5{GroupBox1, "ToolBar5", ui::alRight, 150};
    ui::TToolButton ToolButton3{ToolBar5, "ToolButton3", "Диагноз по МКБ 10"};
    ui::TEdit Edit4{GroupBox1, "Edit4", ui::alClient};
    ui::TGroupBox GroupBox2{TabSheet1, "GroupBox2", "Диагноз сопутствующий (код МКБ 10, наименование)", ui::alTop,
                            52};
    ui::TEdit Edit2{GroupBox2, "Edit2", ui::alLeft, 80};
    ui::TToolBar ToolBar6{GroupBox2, "ToolBar6", ui::alRight, 150};
    ui::TToolButton ToolButton8{ToolBar6, "ToolButton8", "Диагноз по МКБ 10"};
    ui::TEdit Edit1{GroupBox2, "Edit1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActIniForm{ActionList1, "ActIniForm"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};
    ui::TAction Act_Add{ActionList1, "Act_Add"};
    ui::TAction Actdelete_record{ActionList1, "Actdelete_record"};
    ui::TAction ActClear{ActionList1, "ActClear"};

    void ComboBox1Click();
    // The entry's date into MaskEdit7, then the load.
    void ListBox1Click();
    // "Вставить": save, views, edit page, the workspace to the edit page,
    // close; a save that cannot write says why and the dialog stays.
    void ToolButton2Click();
    void CheckAllFlags();
    void InvertFlags();

protected:
    TEpicrisisHolder(const std::string& className, const std::string& caption, TEpicrisisSlots slots);

    // The sections (their buttons wired here) and every check box of the
    // form, for the check-all and invert buttons and the clear.
    void DefineSections(std::vector<TEpicrisisSection> sections, std::vector<ui::TCheckBox*> flags);
    const std::vector<TEpicrisisSection>& Sections() const { return sections_; }
    const std::vector<ui::TCheckBox*>& Flags() const { return flags_; }

    // The record of the type: its lines and its controls.
    virtual int RecordLines() const = 0;
    virtual void BuildRecord(sys::TStringList& lines) const = 0;
    virtual void LoadRecord(const sys::TStringList& lines) = 0;
    // What the clear empties besides the shared controls.
    virtual void ClearOwnFields() {}

    bool SaveRecord() override;
    void ClearFields() override { ActClear.Execute(); }
    void PressSaveTrigger() override { ToolButton2.Click(); }
    void YearChoice() override { ComboBox1Click(); }

private:
    void FormCreate();
    void Load();
    void Clear();
    TEpicrisisSlots slots_;
    std::vector<TEpicrisisSection> sections_;
    std::vector<ui::TCheckBox*> flags_;
};

}  // namespace wardbook
