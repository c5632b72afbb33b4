// What the two hidden coupon holders share beyond every holder's lists: the
// save button, the new-entry date with its calendar, the actions the
// navigator and the tree run, the year choice that loads the last entry, and
// the save that writes the record with its reserved tail.
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"
#include "wardbook/documents/holder_form.h"

namespace wardbook {

class TCouponHolder : public TDocumentHolder {
public:
    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};  // SaveTrigger
    ui::TToolButton ToolButton22{ToolBar1, "ToolButton22", "Календарь"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    // The selection page: the date of a new entry and "Добавить".
    ui::TMaskEdit MaskEdit7{this, "MaskEdit7", "!99/99/00;1;_"};
    ui::TButton Button1{this, "Button1", "Добавить"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActIniForm{ActionList1, "ActIniForm"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};
    ui::TAction Act_Add{ActionList1, "Act_Add"};
    ui::TAction Actdelete_record{ActionList1, "Actdelete_record"};
    ui::TAction ActClear{ActionList1, "ActClear"};

    // Year choice: the entries listed, the last one chosen and loaded.
    void ComboBox1Click();
    // Entry choice: its date into MaskEdit7, then the load.
    void ListBox1Click();
    void ToolButton2Click() { SaveTriggerClick(); }
    void ToolButton22Click();  // the calendar for MaskEdit7

protected:
    // valueLines lines carry the coupon, then empty lines and "0" up to
    // recordLines; the calendar fills MaskEdit7 under dateSlot.
    TCouponHolder(const std::string& className, int dateSlot, int valueLines, int recordLines);

    // The value lines from the controls, in record order.
    virtual sys::TStringList ValueLines() = 0;
    // The controls from a record padded to the value lines.
    virtual void LoadLines(const sys::TStringList& rec) = 0;
    virtual void Clear() = 0;

    bool SaveRecord() override;
    void ClearFields() override { ActClear.Execute(); }
    void PressSaveTrigger() override { ToolButton2.Click(); }
    void YearChoice() override { ComboBox1Click(); }

    // A choice list of fixed items with the item selected at start (-1 none);
    // a stored choice selects the first item equal to it, or none.
    static void SetChoices(ui::TComboBox& combo, const sys::TStringList& items, int selected);
    static void LoadChoice(ui::TComboBox& combo, const std::string& line);

private:
    void Load();
    int dateSlot_;
    int valueLines_;
    int recordLines_;
};

}  // namespace wardbook
