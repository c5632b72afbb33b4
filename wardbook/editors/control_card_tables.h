// wardbook/editors/control_card_tables.h: the table editors of the control
// card TForm15: TForm18, its visit control (appointed and attended dates),
// and TForm22, its activities (start, end, activity).
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/table_editor.h"

namespace wardbook {

class TForm18 : public TTableEditor {
public:
    TForm18();

    ui::TPanel Panel1{this, "Panel1", ui::alClient};
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "№", ui::alLeft, 60};
    ui::TCheckListBox CheckListBox4{GroupBox1, "CheckListBox4", ui::alClient};
    ui::TGroupBox GroupBox2{Panel1, "GroupBox2", "Дата наз", ui::alLeft, 170};
    ui::TListBox ListBox4{GroupBox2, "ListBox4", ui::alClient};
    ui::TPanel Panel2{GroupBox2, "Panel2", ui::alBottom, 64};
    ui::TMaskEdit MaskEdit37{Panel2, "MaskEdit37", "!99/99/00;1;_"};
    ui::TSpeedButton SpeedButton1{Panel2, "SpeedButton1", "Календарь"};
    ui::TGroupBox GroupBox3{Panel1, "GroupBox3", "Дата явки", ui::alClient};
    ui::TListBox ListBox35{GroupBox3, "ListBox35", ui::alClient};
    ui::TPanel Panel3{GroupBox3, "Panel3", ui::alBottom, 64};
    ui::TMaskEdit MaskEdit38{Panel3, "MaskEdit38", "!99/99/00;1;_"};
    ui::TSpeedButton SpeedButton2{Panel3, "SpeedButton2", "Календарь"};

    void SpeedButton1Click();
    void SpeedButton2Click();
};

class TForm22 : public TTableEditor {
public:
    TForm22();

    ui::TPanel Panel1{this, "Panel1", ui::alClient};
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "№", ui::alLeft, 60};
    ui::TCheckListBox CheckListBox1{GroupBox1, "CheckListBox1", ui::alClient};
    ui::TGroupBox GroupBox2{Panel1, "GroupBox2", "Дата начала", ui::alLeft, 150};
    ui::TListBox ListBox5{GroupBox2, "ListBox5", ui::alClient};
    ui::TPanel Panel2{GroupBox2, "Panel2", ui::alBottom, 96};
    ui::TMaskEdit MaskEdit4{Panel2, "MaskEdit4", "!99/99/00;1;_"};
    ui::TSpeedButton SpeedButton1{Panel2, "SpeedButton1", "Календарь"};
    ui::TGroupBox GroupBox3{Panel1, "GroupBox3", "Дата конца", ui::alLeft, 150};
    ui::TListBox ListBox2{GroupBox3, "ListBox2", ui::alClient};
    ui::TPanel Panel3{GroupBox3, "Panel3", ui::alBottom, 96};
    ui::TMaskEdit MaskEdit5{Panel3, "MaskEdit5", "!99/99/00;1;_"};
    ui::TSpeedButton SpeedButton2{Panel3, "SpeedButton2", "Календарь"};
    ui::TGroupBox GroupBox4{Panel1, "GroupBox4", "Мероприятия", ui::alClient};
    ui::TListBox ListBox3{GroupBox4, "ListBox3", ui::alClient};
    ui::TPanel Panel4{GroupBox4, "Panel4", ui::alBottom, 96};
    ui::TEdit Edit3{Panel4, "Edit3"};
    ui::TComboBox ComboBox2{Panel4, "ComboBox2"};
    ui::TSpeedButton SpeedButton3{Panel4, "SpeedButton3", "Редактор"};
    ui::TSpeedButton SpeedButton4{Panel4, "SpeedButton4", "Шаблоны"};

    void ComboBox2Change();   // the chosen kind of activity into Edit3
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();  // text editor on Edit3
    void SpeedButton4Click();  // personal templates into Edit3
};

extern TForm18* Form18;
extern TForm22* Form22;

}  // namespace wardbook
