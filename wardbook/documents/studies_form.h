// wardbook/documents/studies_form.h: the study dates of the open card.
// TForm77 keeps the dates of each study type (Basehtm\ii_<k>_.txt) and the
// card's page ii.htm, and writes the list of study types Base\i_i_.txt that
// the analytics program reads at every start; TForm76 builds the summary of
// all study dates of the card (help\help_tmp1.htm).
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

// The 13 study types; line k of Base\i_i_.txt is type k.
const sys::TStringList& StudyTypes();
// Basehtm\ii_<k>_.txt.
std::string StudyDatesPath(int type);

class TForm76 : public ui::TForm {
public:
    TForm76();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Найти"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Справка"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", ui::tbsSeparator};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    void ToolButton2Click();  // "Найти": the summary page
    void ToolButton3Click();  // "Справка"
};

extern TForm76* Form76;

class TForm77 : public ui::TForm {
public:
    TForm77();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "Дата"};
    ui::TToolButton ToolButton6{ToolBar1, "ToolButton6", "Добавить"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Удалить"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", ui::tbsSeparator};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Сохранить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};

    ui::TPanel Panel1{this, "Panel1", ui::alLeft, 260};
    ui::TLabel Label1{Panel1, "Label1", "Исследования", ui::alTop, 16};
    ui::TListBox ListBox1{Panel1, "ListBox1", ui::alClient};  // the 13 study types
    ui::TPanel Panel2{this, "Panel2", ui::alClient};
    // The date bar: a click on it opens the calendar as "Дата" does.
    ui::TCoolBar CoolBar1{Panel2, "CoolBar1", ui::alTop, 34};
    ui::TLabel Label2{CoolBar1, "Label2", "Дата исследования"};
    ui::TMaskEdit MaskEdit1{CoolBar1, "MaskEdit1", "!99/99/00;1;_"};
    ui::TLabel Label3{Panel2, "Label3", "Даты исследований", ui::alTop, 16};
    ui::TCheckListBox CheckListBox1{Panel2, "CheckListBox1", ui::alClient};  // the dates of the chosen type

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};
    ui::TAction Act_htm{ActionList1, "Act_htm"};

    void ListBox1Click();       // the type choice
    void CheckListBox1Click();  // a date into MaskEdit1
    void ToolButton5Click();    // "Дата": the calendar
    void ToolButton6Click();    // "Добавить"
    void ToolButton3Click();    // "Удалить": the ticked dates
    void ToolButton2Click();    // "Сохранить"

private:
    void FormCreate();
    void ActLoadExecute();
    void ActSaveExecute();
    void Act_htmExecute();
};

extern TForm77* Form77;

}  // namespace wardbook
