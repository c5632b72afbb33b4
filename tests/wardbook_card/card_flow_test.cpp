// The card from the registry to its files: the card checked out, its node
// in the document tree showing the card's edit page, every "аа" link of the
// page opening its editor, an edit landing in ambcart.txt and in both pages,
// "Документ" rewriting the view page; and a new card filled and saved in
// Box\0 with its view pages.
#include "common/card_files.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "tests/wardbook_card/card_fixture.h"
#include "tests/wardbook_workspace/workspace_fixture.h"

namespace {

using namespace wardbook;
using cardtest::Lines;
namespace mc = common::medcart;

class CardFlowTest : public wstest::WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // The fixture card is the stored card 0, which is checked out.
        root.WriteLines("Client\\Patient\\0\\ambcart.txt", {cardtest::CardLine()});
        root.WriteLines("Client\\Patient\\0\\ambcart1.txt", cardtest::Diseases());
        for (const char* file : {"ambcart.txt", "ambcart1.txt"})
            root.WriteFile(std::string("Basehtm\\") + file, root.ReadFile(std::string("Client\\Patient\\0\\") + file));
        Start();
    }
    Lines Fields() {
        sys::TStringList f;
        common::SplitString("^", root.ReadLines("Basehtm\\ambcart.txt").at(0), f);
        return Lines(f.begin(), f.end());
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    void CardSession();
};

void CardFlowTest::CardSession() {
    Click({"Медицинская карта"});
    ASSERT_EQ(Location(), EditPagePath());
    web::PageReader page(W().WebBrowser1);
    Lines commands;
    for (const web::Link& link : page.Links())
        if (link.href.rfind("аа^", 0) == 0) commands.push_back(link.href);
    EXPECT_EQ(commands, (Lines{"аа^0^", "аа^1^", "аа^2^", "аа^4^", "аа^3^", "аа^55^"}));
    EXPECT_TRUE(Has(page.Text(), "5. Фамилия Петрова"));

    // Every link opens its editor on the open card.
    const std::vector<std::pair<std::string, std::string>> editors = {
        {"аа^0^", "TForm2"}, {"аа^1^", "TForm3"}, {"аа^2^", "TForm5"},
        {"аа^3^", "TForm6"}, {"аа^4^", "TForm7"}, {"аа^55^", "TForm74"}};
    for (const auto& [href, form] : editors) {
        std::string shownWith;
        host.OnModal(form, [&shownWith, form = form](ui::TForm&) {
            if (form == "TForm2") shownWith = Form2->Edit7.Text();
            if (form == "TForm3") shownWith = Form3->ListBox6.Items()[0];
            if (form == "TForm5") shownWith = Form5->ListBox6.Items()[1];
            if (form == "TForm6") shownWith = Form6->CheckListBox9.Items()[0];
            if (form == "TForm7") shownWith = Form7->ComboBox5.Text();
            if (form == "TForm74") shownWith = Form74->ComboBox1.Text();
        });
        Click({"Медицинская карта"});
        EXPECT_FALSE(page.ClickHref(href)) << href;
        EXPECT_EQ(host.ModalForms().back(), form) << href;
        const std::map<std::string, std::string> expected = {
            {"TForm2", "Петрова"},          {"TForm3", "ул. Мира 1"}, {"TForm5", "Сахарный диабет"},
            {"TForm6", "пенициллин"},       {"TForm7", "A(II)"},      {"TForm74", "Федеральный"}};
        EXPECT_EQ(shownWith, expected.at(form)) << href;
    }

    // The card editor: a field changed lands in the record and both pages.
    Click({"Медицинская карта"});
    host.OnModal("TForm2", [](ui::TForm&) {
        Form2->Edit9.UserSetText("Семеновна");
        Form2->Edit33.UserSetText("Больница №2");
        Form2->ToolButton4.UserClick();
    });
    EXPECT_FALSE(page.ClickHref("аа^0^"));
    const Lines f = Fields();
    EXPECT_EQ(f[mc::kPatronymic], "Семеновна");
    EXPECT_EQ(f[mc::kWorkplace], "Больница №2");
    EXPECT_EQ(f[mc::kChanges], cardtest::CardFields()[mc::kChanges]);
    EXPECT_EQ(f[mc::kBloodGroup], "A(II)");
    EXPECT_EQ(root.ReadLines("Basehtm\\ambcart1.txt"), cardtest::Diseases());
    EXPECT_EQ(Location(), EditPagePath());
    EXPECT_TRUE(Has(page.Text(), "7. Отчество Семеновна"));
    EXPECT_TRUE(Has(web::PlainText(root.ReadFile("Basehtm\\main.htm")), "наименование Больница №2"));

    // "Документ" on the card node writes the view page and opens nothing.
    root.WriteFile("Basehtm\\main.htm", "");
    W().ToolButton507.UserClick();
    EXPECT_TRUE(Has(web::PlainText(root.ReadFile("Basehtm\\main.htm")), "Семеновна"));
    EXPECT_TRUE(host.OpenedFiles().empty());

    W().ToolButton1.UserClick();  // "Закрыть"
}

TEST_F(CardFlowTest, TheCardNodeShowsTheEditPageWhoseLinksEditTheCard) {
    ASSERT_TRUE(Form1->ToolButton12.UserClick());  // the patients list
    Form1->CheckListBox1.UserClickItem(0);
    host.OnModal("TForm4", [this](ui::TForm&) { CardSession(); });
    Form1->ToolButton2.UserClick();  // "Редактировать"
    EXPECT_FALSE(W().InModal());
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(CardFlowTest, ANewCardIsFilledAndSavedInTheBoxWithItsViewPages) {
    // What "Новая АК" of the main window does before it opens the editor.
    sys::ForceDirectories(root.PathOf("Box\\0"));
    common::CopyFolderTree(root.PathOf("new_ak\\0"), root.PathOf("Box\\0"));
    Form2->Tag = 1;
    Form2->ActLoadMedcart_New.Execute();
    host.OnModal("TForm2", [](ui::TForm&) {
        EXPECT_EQ(Form2->Edit7.Text(), "") << "the template's values";
        Form2->Edit7.UserSetText("Новиков");
        Form2->Edit8.UserSetText("Олег");
        Form2->Edit9.UserSetText("Петрович");
        Form2->ComboBox1.UserSelect(0);
        Form2->MaskEdit1.UserSetText("03.07.24");
        Form2->ToolButton6.UserClick();
        Form2->ToolButton4.UserClick();
    });
    Form2->ShowModal();

    sys::TStringList f;
    common::SplitString("^", root.ReadLines("Box\\0\\ambcart.txt").at(0), f);
    EXPECT_EQ(f.Count(), 45);
    EXPECT_EQ(f[mc::kSex], "Мужской");
    EXPECT_EQ(f[mc::kInstitutionName], "Лечебно-профилактическое учреждение");
    EXPECT_EQ(root.ReadLines("Box\\0\\database.txt").at(0), "Новиков Олег Петрович ");
    const std::string view = web::PlainText(root.ReadFile("Box\\0\\main.htm"));
    EXPECT_TRUE(Has(view, "5. Фамилия Новиков"));
    EXPECT_TRUE(Has(view, "9. Дата рождения 03.07.24"));
    EXPECT_FALSE(root.FileExists("Box\\0\\main_1.htm")) << "the template has no diseases";
    EXPECT_TRUE(root.FileExists("Box\\0\\index_main.htm"));
    EXPECT_EQ(root.ReadLines("Box\\bpa.txt").at(0).substr(0, 4), "0|0|");
    EXPECT_EQ(root.ReadLines("Basehtm\\ambcart.txt"), Lines{cardtest::CardLine()}) << "the open card stays";
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
