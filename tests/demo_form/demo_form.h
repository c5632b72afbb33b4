// A demonstration window with one control of each kind and a few handlers,
// for the tests of the control model and of the hosts that show it.
#pragma once

#include "platform/ui/ui.h"

namespace demo {

// Members are built in the order they are declared, and most take their parent by reference, so a
// parent must stand above its children. Destruction runs in reverse, children before parents.
// Moving a line here can hand a control a parent that has not been constructed yet.
class TFormDemo : public ui::TForm {
public:
    TFormDemo();

    ui::TActionList ActionList1{this, "ActionList1"};
    // Declared after its list and before ToolButton1, which takes it by reference.
    ui::TAction ActStep{ActionList1, "ActStep", "Шаг"};
    ui::TImageList ImageList1{this, "ImageList1"};
    ui::TOpenDialog OpenDialog1{this, "OpenDialog1"};
    ui::TSaveDialog SaveDialog1{this, "SaveDialog1"};
    ui::TFolderDialog FolderDialog1{this, "FolderDialog1"};
    ui::TFontDialog FontDialog1{this, "FontDialog1"};
    ui::TPrintDialog PrintDialog1{this, "PrintDialog1"};

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    // Built from the action rather than a caption, so the form's constructor sets no OnClick for
    // it; ActStep supplies what it runs.
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", ActStep};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", ui::tbsSeparator};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Шрифт"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Закрыть"};
    ui::TCoolBar CoolBar1{this, "CoolBar1", ui::alTop, 26};
    ui::TLabel Label2{CoolBar1, "Label2", "Полоса инструментов"};
    // Two panels: the handlers write to 0 and 1, so a smaller count would leave
    // CheckListBox1ClickCheck without its panel.
    ui::TStatusBar StatusBar1{this, "StatusBar1", 2};

    ui::TPanel Panel1{this, "Panel1", ui::alLeft, 320};
    ui::TPageControl PageControl1{Panel1, "PageControl1", ui::alClient};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Поля"};
    ui::TLabel Label1{TabSheet1, "Label1", "Фамилия"};
    ui::TEdit Edit1{TabSheet1, "Edit1"};
    // Button1Click passes this text to StrToDate, so the mask has to produce something that reads
    // as a date.
    ui::TMaskEdit MaskEdit1{TabSheet1, "MaskEdit1", "!99/99/00;1;_"};
    ui::TMaskEdit MaskEdit2{TabSheet1, "MaskEdit2", "!90:00;1;_"};
    ui::TMemo Memo1{TabSheet1, "Memo1"};
    ui::TButton Button1{TabSheet1, "Button1", "Проверить"};
    ui::TSpeedButton SpeedButton1{TabSheet1, "SpeedButton1", "..."};
    ui::TCheckBox CheckBox1{TabSheet1, "CheckBox1", "Печатать"};
    // The two radio buttons share the sheet as parent, and the constructor checks this one so that
    // a choice exists from the start.
    ui::TRadioButton RadioButton1{TabSheet1, "RadioButton1", "Мужской"};
    ui::TRadioButton RadioButton2{TabSheet1, "RadioButton2", "Женский"};
    ui::TRadioGroup RadioGroup1{TabSheet1, "RadioGroup1", "Режим"};
    // Parent of the three list controls below, so it has to come before them.
    ui::TGroupBox GroupBox1{TabSheet1, "GroupBox1", "Списки"};
    ui::TComboBox ComboBox1{GroupBox1, "ComboBox1"};
    ui::TListBox ListBox1{GroupBox1, "ListBox1"};
    ui::TCheckListBox CheckListBox1{GroupBox1, "CheckListBox1"};

    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Прочее"};
    ui::TTreeView TreeView1{TabSheet2, "TreeView1", ui::alTop, 160};
    ui::TMonthCalendar MonthCalendar1{TabSheet2, "MonthCalendar1"};
    ui::TProgressBar ProgressBar1{TabSheet2, "ProgressBar1"};
    ui::TStringGrid StringGrid1{TabSheet2, "StringGrid1"};
    // Its link to FileListBox1 is set in the constructor body, by which time both boxes exist.
    ui::TDirectoryListBox DirectoryListBox1{TabSheet2, "DirectoryListBox1"};
    ui::TFileListBox FileListBox1{TabSheet2, "FileListBox1"};

    ui::TSplitter Splitter1{this, "Splitter1", ui::alLeft};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    // Handlers, named as the class library named them.
    void Button1Click();
    // The handlers are public, so a test can call them directly as well as through the control's
    // event.
    void CheckListBox1ClickCheck();
    void TreeView1Click();
    void ActStepExecute();
    void ToolButton3Click();
};

// Defined as null in the source file; creating a form does not set it.
extern TFormDemo* FormDemo;

}  // namespace demo
