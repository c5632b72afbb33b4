// wardbook/documents/navigators.h: the record navigators TForm8 (visits),
// TForm11 (expert-commission documents), TForm26 (directions), TForm17
// (control cards and coupons), TForm28 (epicrises) and TForm66 (operations):
// small windows that add and delete the documents of their holder forms,
// dating a new one from their month calendar. Every list they show is a copy
// of a holder's list; add and delete are the holder's own.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace wardbook {

// A holder form as a navigator drives it, by its control and action names.
struct TNavigatedHolder {
    const char* form;
    const char* kindCombo;  // nullptr: one document type
    const char* dateField;
    const char* add;
    const char* remove;
};

// What every dated-entry navigator has.
class TRecordNavigator : public ui::TForm {
public:
    TRecordNavigator(const std::string& className, const std::string& caption);

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Добавить"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Удалить"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Обновить"};  // hidden, does nothing
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TPanel Panel1{this, "Panel1", ui::alTop, 56};  // the kind and year choices
    ui::TListBox ListBox1{this, "ListBox1", ui::alLeft, 140};
    ui::TMaskEdit MaskEdit1{this, "MaskEdit1", "!99/99/00;1;_", ui::alTop, 22};
    ui::TMonthCalendar MonthCalendar1{this, "MonthCalendar1", ui::alClient};

    // Year choice: the driving holder on the navigator's year, its entries
    // copied, the last one chosen.
    void ComboBox1Click();
    // Entry choice: the date shown, the holder's entry list on the same item.
    void ListBox1Click();
    // The calendar's date into the date box and the holders' date fields.
    void MonthCalendar1Click();
    void ToolButton2Click();  // "Добавить"
    void ToolButton4Click();  // "Удалить"

protected:
    // The holder of the kind now chosen, and every holder whose date field
    // the calendar writes.
    virtual const TNavigatedHolder& Driving() const = 0;
    virtual std::vector<const TNavigatedHolder*> Dated() const { return {&Driving()}; }
    // The navigator's year list.
    virtual ui::TComboBox& Years() = 0;
    // Steps 2 and 3 of a choice: the holder's entries copied, the last chosen.
    void CopyEntries();
    // A kind choice of a navigator whose holder has several kinds.
    void HolderKindChoice(int kind);
    void FormCreate();
};

class TForm8 : public TRecordNavigator {
public:
    TForm8();
    ui::TComboBox ComboBox2{Panel1, "ComboBox2", ui::alTop, 22};  // visit kind
    ui::TComboBox ComboBox1{Panel1, "ComboBox1", ui::alTop, 22};  // years
    void ComboBox2Click();

protected:
    const TNavigatedHolder& Driving() const override;
    ui::TComboBox& Years() override { return ComboBox1; }
};

class TForm11 : public TRecordNavigator {
public:
    TForm11();
    ui::TComboBox ComboBox2{Panel1, "ComboBox2", ui::alTop, 22};
    ui::TComboBox ComboBox1{Panel1, "ComboBox1", ui::alTop, 22};
    void ComboBox2Click();

protected:
    const TNavigatedHolder& Driving() const override;
    ui::TComboBox& Years() override { return ComboBox1; }
};

class TForm26 : public TRecordNavigator {
public:
    TForm26();
    ui::TComboBox ComboBox3{Panel1, "ComboBox3", ui::alTop, 22};  // direction kind
    ui::TComboBox ComboBox1{Panel1, "ComboBox1", ui::alTop, 22};
    void ComboBox3Click();

protected:
    const TNavigatedHolder& Driving() const override;
    ui::TComboBox& Years() override { return ComboBox1; }
};

// Navigators over several holders, one per kind, with a year list of their own.
class TMultiHolderNavigator : public TRecordNavigator {
public:
    TMultiHolderNavigator(const std::string& className, const std::string& caption,
                          const sys::TStringList& kinds, std::vector<TNavigatedHolder> holders);
    ui::TComboBox ComboBox2{Panel1, "ComboBox2", ui::alTop, 22};  // kind = holder
    ui::TComboBox ComboBox1{Panel1, "ComboBox1", ui::alTop, 22};
    void ComboBox2Click() { ComboBox1Click(); }

protected:
    const TNavigatedHolder& Driving() const override;
    std::vector<const TNavigatedHolder*> Dated() const override;
    ui::TComboBox& Years() override { return ComboBox1; }

private:
    std::vector<TNavigatedHolder> holders_;
};

class TForm17 : public TMultiHolderNavigator {
public:
    TForm17();
};

class TForm28 : public TMultiHolderNavigator {
public:
    TForm28();
};

// The operations: the dates of the operations form's list, no years, no kinds.
class TForm66 : public ui::TForm {
public:
    TForm66();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Добавить"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Удалить"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Обновить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TListBox ListBox1{this, "ListBox1", ui::alLeft, 140};
    ui::TMaskEdit MaskEdit1{this, "MaskEdit1", "!99/99/00;1;_", ui::alTop, 22};
    ui::TMonthCalendar MonthCalendar1{this, "MonthCalendar1", ui::alClient};

    void ListBox1Click();
    void MonthCalendar1Click();
    void ToolButton2Click();
    void ToolButton4Click();
    // The operation dates of TForm65 copied, the last one chosen.
    void CopyOperations();

private:
    void FormCreate();
};

extern TForm8* Form8;
extern TForm11* Form11;
extern TForm26* Form26;
extern TForm17* Form17;
extern TForm28* Form28;
extern TForm66* Form66;

}  // namespace wardbook
