#include "tallyscope/shell/main_window.h"

#include "platform/files/files.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/report_kinds.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/selection_editor.h"

namespace tallyscope {

TForm1* Form1 = nullptr;

std::string HelpPagePath() { return ProgramFolder() + "\\Base\\help_1.htm"; }

std::string NoReportPagePath() { return ProgramFolder() + "\\Base\\no_report.htm"; }

TForm1::TForm1()
    : TForm("TForm1", "Tallyscope Аналитическая и статистическая обработка информации", 834, 606) {
    Position = ui::poDesktopCenter;
    ImageList1.Add("hide_list");
    ImageList1.Add("selection");
    ImageList1.Add("web_site");
    ImageList1.Add("close");
    ToolBar1.Images = &ImageList1;
    ToolBar1.ShowCaptions = true;
    ToolButton1.SetImageIndex(0);
    ToolButton2.SetImageIndex(1);
    ToolButton3.SetImageIndex(2);
    ToolButton46.SetImageIndex(3);
    StatusBar1.Panels(0).SetWidth(50);
    TreeView1.ReadOnly = true;
    TreeView1.ShowHint = false;

    ActLoadTW.OnExecute = [this] { ActLoadTWExecute(); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton46.OnClick = [this] { ToolButton46Click(); };
    TreeView1.OnClick = [this] { TreeView1Click(); };
    TreeView1.OnDblClick = [this] { TreeView1DblClick(); };
    TreeView1.OnMouseUp = [this](ui::TMouseButton button, int, int) { TreeView1MouseUp(button); };
    OnCreate = [this] { FormCreate(); };
}

void TForm1::FormCreate() {
    RegistryPatientIds.Clear();
    ArchivePatientIds.Clear();
    AmbulatoryPatientIds.Clear();
    HomeVisitPatientIds.Clear();
    DispensaryPatientIds.Clear();
    PreventivePatientIds.Clear();
    ShowHelpPage();
    ActLoadTW.Execute();
    TreeView1.SetSelected(TreeView1.Items().Item(0));
    ReportCode.clear();
}

void TForm1::ActLoadTWExecute() {
    ui::TTreeNodes& items = TreeView1.Items();
    items.Clear();
    ui::TTreeNode* group = nullptr;
    for (const TReportTreeNode& node : ReportTreeNodes()) {
        if (node.level == 0)
            group = items.Add(nullptr, node.text);
        else
            items.AddChild(group, node.text);
    }
}

void TForm1::ShowHelpPage() { WebBrowser1.Navigate(HelpPagePath()); }

void TForm1::TreeView1Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (!node) return;
    StatusBar1.Panels(0).SetText(node->Text());
    if (node->Level() == 0) {
        ReportCode.clear();
        ShowHelpPage();
    }
    if (const TReportKind* kind = FindKindByTreeText(node->Text())) {
        ReportCode = kind->code;
        WebBrowser1.Navigate(ReportIndexPagePath(ReportCode));
    } else if (node->Level() > 0) {
        // A leaf that makes no report says so, not the page of the kind
        // chosen before it; the code chosen before stays.
        WebBrowser1.Navigate(NoReportPagePath());
    }
    if (node->Text() == "Справка") ShowHelpPage();
}

void TForm1::TreeView1DblClick() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node && node->Text() == "Справка") return;
    ToolButton2Click();
}

void TForm1::TreeView1MouseUp(ui::TMouseButton button) {
    if (button != ui::mbRight) return;
    TreeView1.FullCollapse();
    ReportCode.clear();
    ShowHelpPage();
}

void TForm1::ToolButton1Click() {
    if (TreeView1.Visible()) {
        TreeView1.Hide();
        Splitter1.Hide();
    } else {
        Splitter1.Show();
        TreeView1.Show();
    }
}

void TForm1::ToolButton2Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (!node) {
        ui::ShowMessage("Выберите в списке слева");
        return;
    }
    const TReportKind* kind = FindKindByTreeText(node->Text());
    if (!kind) return;
    ReportCode = kind->code;
    Form2->PrepareFor(node->Text());
    Form2->ShowModal();
}

void TForm1::ToolButton3Click() { OpenDoctorSite(); }

void TForm1::ToolButton46Click() { Close(); }

}  // namespace tallyscope
