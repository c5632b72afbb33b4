// The demonstration window: every kind of control, wired to small handlers
// that report into the status bar.
#include "tests/demo_form/demo_form.h"

#include "platform/text/text.h"

namespace demo {

// The constructor does not assign this pointer, so code that uses it has to set it to a live form
// first.
TFormDemo* FormDemo = nullptr;

// The controls already exist when this body runs, built by their member initialisers; here they
// are filled and wired. The handlers capture this, so the form must stay at its address while
// events can fire.
TFormDemo::TFormDemo() : TForm("TFormDemo", "Демонстрация", 900, 600) {
    Position = ui::poScreenCenter;
    ImageList1.Add("step");
    ToolBar1.Images = &ImageList1;
    // Index 0 is the "step" picture, the first one added to the list the toolbar points to.
    ActStep.SetImageIndex(0);
    ActStep.OnExecute = [this] { ActStepExecute(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton4.OnClick = [this] { Close(); };
    StatusBar1.Panels(0).SetWidth(200);

    Edit1.SetBounds(8, 24, 200, 21);
    Memo1.Lines().Add("Первая строка");
    Button1.OnClick = [this] { Button1Click(); };
    RadioButton1.SetChecked(true);
    for (const char* s : {"Общий", "Постельный", "Полупостельный"}) RadioGroup1.Items().Add(s);
    // The choice is set after the items are added, so that index 0 names an existing one.
    RadioGroup1.SetItemIndex(0);
    ComboBox1.SetStyle(ui::csDropDownList);
    for (const char* s : {"Паспорт", "Военный билет", "Свидетельство о рождении"})
        ComboBox1.Items().Add(s);
    ComboBox1.SetItemIndex(0);
    for (const char* s : {"Иванов", "Петров", "Сидоров"}) ListBox1.Items().Add(s);
    for (const char* s : {"Анализ крови", "Анализ мочи", "ЭКГ"}) CheckListBox1.Items().Add(s);
    CheckListBox1.OnClickCheck = [this] { CheckListBox1ClickCheck(); };

    // A null parent makes a top-level node, so the tree has two roots, the first holding two
    // further levels.
    ui::TTreeNode* root = TreeView1.Items().Add(nullptr, "Дневниковые записи");
    ui::TTreeNode* kind = TreeView1.Items().AddChild(root, "Амбулаторные осмотры");
    TreeView1.Items().AddChild(kind, "2007");
    TreeView1.Items().Add(nullptr, "Справка");
    TreeView1.ReadOnly = true;
    TreeView1.Images = &ImageList1;
    TreeView1.OnClick = [this] { TreeView1Click(); };

    StringGrid1.SetColCount(3);
    StringGrid1.SetRowCount(3);
    // Cells are addressed column first, then row: these three calls fill the heading row.
    StringGrid1.SetCells(0, 0, "№");
    StringGrid1.SetCells(1, 0, "Дата");
    StringGrid1.SetCells(2, 0, "Диагноз");
    DirectoryListBox1.FileList = &FileListBox1;
    FileListBox1.SetMask("*.htm*");
    FontDialog1.OnApply = [this] { Memo1.SetFont(FontDialog1.Font); };
}

// The date is converted only to check it. A bad one raises before the status text is set, so the
// panel keeps its old text.
void TFormDemo::Button1Click() {
    if (Edit1.Text().empty()) {
        ui::ShowMessage("Введите фамилию");
        return;
    }
    // A bad date raises the class library's conversion error; the dispatcher shows it.
    sys::StrToDate(MaskEdit1.Text());
    StatusBar1.Panels(0).SetText(Edit1.Text() + " " + MaskEdit1.Text());
}

void TFormDemo::CheckListBox1ClickCheck() {
    int n = 0;
    // Counts afresh on each click, so no running total can drift from the boxes.
    for (int i = 0; i < CheckListBox1.Count(); ++i) n += CheckListBox1.Checked(i) ? 1 : 0;
    StatusBar1.Panels(1).SetText("Отмечено: " + sys::IntToStr(n));
}

void TFormDemo::TreeView1Click() {
    if (ui::TTreeNode* node = TreeView1.Selected()) StatusBar1.Panels(0).SetText(node->Text());
}

void TFormDemo::ActStepExecute() {
    ProgressBar1.StepIt();
}

void TFormDemo::ToolButton3Click() {
    // The dialog opens on the memo's current font. Cancelling changes nothing by itself, but a
    // font already put in place through OnApply stays.
    FontDialog1.Font = Memo1.GetFont();
    if (FontDialog1.Execute()) Memo1.SetFont(FontDialog1.Font);
}

}  // namespace demo
