// The card's section windows on their own: the address-change list (add,
// update, delete ticked, its messages), the dispensary-disease rows, the
// drug intolerance, the blood group and the statistical data.
#include "common/card_files.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "tests/wardbook_card/card_fixture.h"
#include "tests/wardbook_workspace/workspace_fixture.h"

namespace {

using namespace wardbook;
using cardtest::Lines;
using wstest::WorkspaceTest;
namespace mc = common::medcart;

class SectionTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        Start();
        root.WriteLines("Basehtm\\ambcart.txt", {cardtest::CardLine(), "вторая строка"});
        root.WriteLines("Basehtm\\ambcart1.txt", cardtest::Diseases());
        W().ActLoadTW();
        Click({"Медицинская карта"});
    }
    Lines Fields() {
        sys::TStringList f;
        common::SplitString("^", root.ReadLines("Basehtm\\ambcart.txt").at(0), f);
        return Lines(f.begin(), f.end());
    }
    static Lines Items(const ui::TCustomListControl& list) {
        return Lines(list.Items().begin(), list.Items().end());
    }
    // Every field of the fixture but those named, as stored.
    void ExpectOnlyChanged(std::initializer_list<int> changed) {
        const Lines now = Fields(), was = cardtest::CardFields();
        ASSERT_EQ(now.size(), 45u);
        for (int i = 0; i < 45; ++i)
            if (std::find(changed.begin(), changed.end(), i) == changed.end()) EXPECT_EQ(now[i], was[i]) << i;
        EXPECT_EQ(root.ReadLines("Basehtm\\ambcart.txt").at(1), "вторая строка");
    }
};

// ---------------------------------------------------------------- TForm3

TEST_F(SectionTest, AddressChangesAddUpdateAndDeleteWithTheirLabelsAndMessages) {
    Lines f = cardtest::CardFields();
    f[mc::kChanges] = "01.02.07&ул. Мира 1&Школа&@03.04.08&ул. Лесная 2&Завод&@";
    root.WriteLines("Basehtm\\ambcart.txt", {cardtest::Join(f, "^")});
    TForm3& c = *Form3;
    c.ActLoad.Execute();
    EXPECT_EQ(Items(c.CheckListBox4), (Lines{"1", "2"}));

    // Add: every field is needed.
    const auto add = [&](const std::string& date, const std::string& address, const std::string& work) {
        c.MaskEdit37.SetText(date);
        c.Edit34.SetText(address);
        c.Edit120.SetText(work);
        c.ToolButton151.UserClick();
    };
    add("", "ул. Новая 3", "Больница");
    add("05.06.09", "ул. Новая 3", "");
    add("05.06.09", "", "Больница");
    EXPECT_EQ(host.MessageTexts(), (Lines{"Заполните поля", "Заполните поля", "Заполните поля"}));
    EXPECT_EQ(c.CheckListBox4.Count(), 2);
    add("05.06.09", "ул. Новая 3", "Больница");
    EXPECT_EQ(Items(c.CheckListBox4), (Lines{"1", "2", "2"}));
    EXPECT_EQ(c.ListBox31.ItemIndex(), 2);

    // A click on any list selects the row everywhere and shows it.
    c.ListBox6.UserClickItem(0);
    EXPECT_EQ(c.CheckListBox4.ItemIndex(), 0);
    EXPECT_EQ(c.ListBox31.ItemIndex(), 0);
    EXPECT_EQ(c.MaskEdit37.Text(), "01.02.07");
    EXPECT_EQ(c.Edit120.Text(), "Школа");

    // Update row 1 as the fields stand.
    c.ListBox4.UserClickItem(1);
    c.Edit34.SetText("ул. Лесная 22");
    c.ToolButton152.UserClick();
    EXPECT_EQ(Items(c.ListBox6), (Lines{"ул. Мира 1", "ул. Лесная 22", "ул. Новая 3"}));
    EXPECT_EQ(Items(c.CheckListBox4), (Lines{"1", "1", "2"}));

    // Delete the first: the rest relabelled from 0, the last shown.
    c.CheckListBox4.UserToggle(0);
    c.ToolButton153.UserClick();
    EXPECT_EQ(Items(c.CheckListBox4), (Lines{"0", "1"}));
    EXPECT_EQ(c.CheckListBox4.ItemIndex(), 1);
    EXPECT_EQ(c.Edit34.Text(), "ул. Новая 3");
    // Nothing ticked: relabelled all the same, the last selected.
    c.ListBox4.UserClickItem(0);
    c.ToolButton153.UserClick();
    EXPECT_EQ(Items(c.CheckListBox4), (Lines{"0", "1"}));
    EXPECT_EQ(c.CheckListBox4.ItemIndex(), 1);

    // Tick all, invert; an empty list has nothing to update.
    c.ToolButton154.UserClick();
    EXPECT_TRUE(c.CheckListBox4.Checked(0) && c.CheckListBox4.Checked(1));
    c.ToolButton155.UserClick();
    EXPECT_FALSE(c.CheckListBox4.Checked(0) || c.CheckListBox4.Checked(1));
    c.CheckListBox4.SetItemIndex(-1);
    host.ClearMessages();
    c.ToolButton152.UserClick();
    EXPECT_EQ(host.MessageTexts(), (Lines{"В списке ничего не выделено, непонятно что обновлять"}));
    c.ToolButton154.UserClick();
    c.ToolButton153.UserClick();
    EXPECT_EQ(c.CheckListBox4.Count(), 0);
    EXPECT_EQ(c.Edit34.Text(), "") << "no row left: the fields are cleared";
    c.ToolButton152.UserClick();
    EXPECT_EQ(host.MessageTexts().back(), "В списке ничего нет, нечего обновлять");
}

TEST_F(SectionTest, AddressChangesInsertRewritesOnlyField40AndReturnsToTheSection) {
    host.OnModal("TForm3", [this](ui::TForm&) {
        host.OnModal("TForm29", [](ui::TForm&) {
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 1));
            Form29->ToolButton2.UserClick();
        });
        Form3->ToolButton156.UserClick();
        EXPECT_EQ(Form3->MaskEdit37.Text(), "01.03.24");
        Form3->Edit34.UserSetText("пр. Победы 7");
        Form3->Edit120.UserSetText("Почта");
        Form3->ToolButton151.UserClick();
        Form3->ToolButton4.UserClick();
    });
    web::PageReader page(W().WebBrowser1);
    EXPECT_FALSE(page.ClickHref("аа^1^"));
    EXPECT_EQ(Fields()[mc::kChanges], "01.02.07&ул. Мира 1&Школа&@01.03.24&пр. Победы 7&Почта&@");
    ExpectOnlyChanged({mc::kChanges});
    EXPECT_EQ(Location(), EditUrl(2));
    EXPECT_NE(page.Text().find("пр. Победы 7"), std::string::npos);
    EXPECT_NE(web::PlainText(root.ReadFile("Basehtm\\main.htm")).find("пр. Победы 7"), std::string::npos);

    // Saving no rows writes the field empty and nothing else.
    host.OnModal("TForm3", [](ui::TForm&) {
        Form3->ToolButton154.UserClick();
        Form3->ToolButton153.UserClick();
        Form3->ToolButton4.UserClick();
    });
    EXPECT_FALSE(page.ClickHref("аа^1^"));
    EXPECT_EQ(Fields()[mc::kChanges], "");
    ExpectOnlyChanged({mc::kChanges});
}

TEST_F(SectionTest, SectionInsertsWithoutACardFileSaySoAndStayOpen) {
    sys::DeleteFile(root.PathOf("Basehtm\\ambcart1.txt"));
    const std::string card = root.ReadFile("Basehtm\\ambcart.txt");
    for (const char* form : {"TForm3", "TForm6", "TForm7"}) {
        host.ClearMessages();
        ui::TForm& f = RequireForm(form);
        host.OnModal(form, [&f](ui::TForm&) {
            static_cast<ui::TToolButton*>(f.FindComponent("ToolButton4"))->UserClick();
            EXPECT_TRUE(f.InModal()) << f.ClassName() << " closed as if saved";
        });
        f.ShowModal();
        ASSERT_EQ(host.MessageTexts().size(), 1u) << form;
        EXPECT_EQ(host.MessageTexts()[0].rfind("Изменения не записаны: нет файла ", 0), 0u) << form;
        EXPECT_NE(host.MessageTexts()[0].find("Basehtm\\ambcart1.txt"), std::string::npos);
        EXPECT_EQ(root.ReadFile("Basehtm\\ambcart.txt"), card) << form;
    }
    EXPECT_FALSE(root.FileExists("Basehtm\\ambcart1.txt"));
}

// ---------------------------------------------------------------- TForm5

TEST_F(SectionTest, DiseaseRowsAddDeleteAndReadBack) {
    TForm5& d = *Form5;
    root.WriteLines("Basehtm\\ambcart1.txt", {cardtest::Diseases()[1], "01.01.20&Астма&J45&"});
    d.ActLoad.Execute();
    EXPECT_EQ(Items(d.CheckListBox4), (Lines{"1", "2"}));
    EXPECT_EQ(Items(d.ListBox5), (Lines{"Сахарный диабет", "Астма"})) << "the disease again beside its removal";
    EXPECT_EQ(d.ListBox9.Items()[1], "") << "a short line reads its missing fields as empty";

    // A row click shows the row, the names split into their three words.
    d.ListBox7.UserClickItem(0);
    EXPECT_EQ(d.ListBox2.ItemIndex(), 0);
    EXPECT_EQ(d.Edit9.Text(), "1");
    EXPECT_EQ(d.MaskEdit37.Text(), "05.05.10");
    EXPECT_EQ(d.Edit2.Text() + "|" + d.Edit3.Text() + "|" + d.Edit4.Text(), "Иванов|Иван|Иванович");
    EXPECT_EQ(d.MaskEdit1.Text(), "01.06.20");
    EXPECT_EQ(d.Edit6.Text() + "|" + d.Edit7.Text() + "|" + d.Edit8.Text(), "Петров|Петр|Петрович");
    d.ListBox1.UserClickItem(1);
    EXPECT_EQ(d.Edit2.Text() + d.Edit3.Text() + d.Edit4.Text(), "");

    // The fixed position and the attending doctor's line.
    d.ToolButton3.UserClick();
    EXPECT_EQ(d.Edit1.Text(), "Врач общей практики");
    root.WriteLines("Base\\ld.txt", {"Сидоров Семен"});
    d.Edit4.SetText("Отчество");
    d.ToolButton5.UserClick();
    EXPECT_EQ(d.Edit2.Text() + "|" + d.Edit3.Text() + "|" + d.Edit4.Text(), "Сидоров|Семен|Отчество");
    sys::DeleteFile(root.PathOf("Base\\ld.txt"));
    d.ToolButton8.UserClick();  // no file: the fields stay
    EXPECT_EQ(d.Edit6.Text(), "");

    // A disease not taken off: blanks for its date and doctor.
    d.MaskEdit37.SetText("10.03.24");
    d.Edit34.SetText("Гастрит");
    d.Edit120.SetText("K29");
    d.MaskEdit1.SetText("");
    for (ui::TEdit* e : {&d.Edit5, &d.Edit6, &d.Edit7, &d.Edit8}) e->SetText("");
    d.ToolButton151.UserClick();
    d.ToolButton151.UserClick();
    EXPECT_EQ(Items(d.CheckListBox4), (Lines{"1", "2", "3", "4"}));
    EXPECT_EQ(d.ListBox31.ItemIndex(), 3);
    sys::TStringList lines;
    d.DiseaseLines(lines);
    EXPECT_EQ(lines[2], "10.03.24&Гастрит&K29&Врач общей практики&Сидоров Семен Отчество &  .  .  &&   &");

    // Deleting rows 2 and 3 of four: the numbers stay until the next load.
    d.CheckListBox4.UserToggle(1);
    d.CheckListBox4.UserToggle(2);
    d.ToolButton153.UserClick();
    EXPECT_EQ(Items(d.CheckListBox4), (Lines{"1", "4"}));
    d.ActSave.Execute();
    d.ActLoad.Execute();
    EXPECT_EQ(Items(d.CheckListBox4), (Lines{"1", "2"}));
    EXPECT_EQ(root.ReadLines("Basehtm\\ambcart1.txt")[0], cardtest::Diseases()[1]) << "the removal doctor read back whole";

    // The ICD-10 picker fills the disease's code and name on the form alone.
    host.OnModal("TForm16", [](ui::TForm& f) {
        EXPECT_EQ(f.Tag, 22);
        Form16->ListBox1.UserClickItem(Form16->ListBox1.Items().IndexOf("I"));
        Form16->Edit1.UserSetText("I1");
        Form16->Edit1.UserType("0");
        Form16->ToolButton2.UserClick();
    });
    const std::string diseases = root.ReadFile("Basehtm\\ambcart1.txt");
    d.ToolButton2.UserClick();
    EXPECT_EQ(host.ModalForms(), Lines{"TForm16"});
    EXPECT_EQ(d.Edit120.Text(), "I10");
    EXPECT_EQ(d.Edit34.Text(), "Эссенциальная [первичная] гипертензия");
    EXPECT_EQ(root.ReadFile("Basehtm\\ambcart1.txt"), diseases) << "the form saves on its own insert";
}

TEST_F(SectionTest, DiseasesInsertWritesTheFileAndTheCardPages) {
    host.OnModal("TForm5", [](ui::TForm&) {
        Form5->ToolButton154.UserClick();
        Form5->ToolButton153.UserClick();
        Form5->ToolButton4.UserClick();
    });
    web::PageReader page(W().WebBrowser1);
    EXPECT_FALSE(page.ClickHref("аа^2^"));
    EXPECT_EQ(root.ReadFile("Basehtm\\ambcart1.txt"), "") << "an empty list leaves an empty file";
    EXPECT_EQ(Location(), EditUrl(3));

    host.OnModal("TForm5", [](ui::TForm&) {
        Form5->Edit34.UserSetText("Гастрит");
        Form5->Edit120.UserSetText("K29");
        Form5->ToolButton151.UserClick();
        Form5->ToolButton4.UserClick();
    });
    EXPECT_FALSE(page.ClickHref("аа^2^"));
    EXPECT_EQ(root.ReadLines("Basehtm\\ambcart1.txt"), (Lines{"  .  .  &Гастрит&K29&&   &  .  .  &&   &"}));
    EXPECT_NE(web::PlainText(root.ReadFile("Basehtm\\main_1.htm")).find("Гастрит"), std::string::npos);
    EXPECT_NE(page.Text().find("Гастрит"), std::string::npos);
    ExpectOnlyChanged({});
}

// ---------------------------------------------------------------- TForm6, TForm7

TEST_F(SectionTest, DrugIntoleranceListIsEditedAndWrittenIntoField41) {
    host.OnModal("TForm6", [](ui::TForm&) {
        TForm6& d = *Form6;
        EXPECT_EQ(Items(d.CheckListBox9), (Lines{"пенициллин"}));
        d.ToolButton1.UserClick();
        d.Edit1.UserSetText("аспирин^@&");
        d.ComboBox1.UserSelect(2);
        d.ToolButton1.UserClick();
        d.CheckListBox9.UserClickItem(0);
        EXPECT_EQ(d.Edit1.Text(), "пенициллин");
        d.Edit1.UserSetText("ампициллин");
        d.ToolButton2.UserClick();
        d.ToolButton4.UserClick();
    });
    web::PageReader page(W().WebBrowser1);
    EXPECT_FALSE(page.ClickHref("аа^3^"));
    EXPECT_EQ(host.MessageTexts(), (Lines{"Заполните поля"}));
    EXPECT_EQ(Fields()[mc::kIntolerance], "ампициллин&крапивница&@аспирин   &отек Квинке&@");
    ExpectOnlyChanged({mc::kIntolerance});
    EXPECT_EQ(Location(), EditUrl(-1));
}

TEST_F(SectionTest, BloodGroupLoadsItsChoicesAndRewritesOnlyItsTwoFields) {
    Lines f = cardtest::CardFields();
    f[mc::kBloodGroup] = "ab";
    f[mc::kRhesus] = "Rh(-)";
    root.WriteLines("Basehtm\\ambcart.txt", {cardtest::Join(f, "^"), "вторая строка"});
    host.OnModal("TForm7", [](ui::TForm&) {
        EXPECT_EQ(Form7->ComboBox5.Text(), "AB");
        EXPECT_EQ(Form7->ComboBox6.Text(), "Rh(-)");
        Form7->ComboBox5.UserSelect(0);
        Form7->ComboBox6.UserSelect(0);
        Form7->ToolButton4.UserClick();
    });
    web::PageReader page(W().WebBrowser1);
    EXPECT_FALSE(page.ClickHref("аа^4^"));
    EXPECT_EQ(Fields()[mc::kBloodGroup], "0");
    EXPECT_EQ(Fields()[mc::kRhesus], "Rh(+)");
    ExpectOnlyChanged({mc::kBloodGroup, mc::kRhesus});
    EXPECT_EQ(Location(), EditUrl(4));

    // A value that is no item shows no choice.
    f[mc::kBloodGroup] = "O";
    root.WriteLines("Basehtm\\ambcart.txt", {cardtest::Join(f, "^")});
    Form7->ActLoad.Execute();
    EXPECT_EQ(Form7->ComboBox5.ItemIndex(), -1);
}

// ---------------------------------------------------------------- TForm74

TEST_F(SectionTest, StatisticsFileIsMadeOfDefaultsAndReadBackByItsLines) {
    TForm74& s = *Form74;
    ASSERT_FALSE(root.FileExists("Basehtm\\ambcart2.txt"));
    host.OnModal("TForm74", [](ui::TForm&) {
        EXPECT_EQ(Form74->MaskEdit2.Text(), "01.01.06");
        EXPECT_EQ(Form74->ComboBox4.Text(), "нет");
        Form74->CheckBox3.UserClick();
        Form74->CheckListBox1.UserToggle(0);
        Form74->CheckListBox1.UserToggle(3);
        Form74->ToolButton2.UserClick();
    });
    const std::string pageBefore = root.ReadFile("Base\\sh_all\\tmp_1.htm");
    web::PageReader page(W().WebBrowser1);
    EXPECT_FALSE(page.ClickHref("аа^55^"));
    const Lines saved = root.ReadLines("Basehtm\\ambcart2.txt");
    ASSERT_EQ(saved.size(), 31u);
    EXPECT_EQ((Lines(saved.begin(), saved.begin() + 4)), (Lines{"0", "Федеральный", "Города", "нет"}));
    EXPECT_EQ(saved[6], "  .  .  ");
    EXPECT_EQ(saved[8], "Паспорт");
    EXPECT_EQ(saved[11], "01.01.06") << "saving stores the attachment date shown";
    EXPECT_EQ(saved[17], "1");
    EXPECT_EQ(saved[16], "группа риска");
    EXPECT_EQ(saved[26], "Курение&Ожирение&");
    for (int i = 27; i < 31; ++i) EXPECT_EQ(saved[i], "");
    EXPECT_EQ(root.ReadFile("Base\\sh_all\\tmp_1.htm"), pageBefore) << "no page is written";
    EXPECT_EQ(Location(), EditPagePath());

    // Another card without the file: defaults, nothing of the card before.
    sys::DeleteFile(root.PathOf("Basehtm\\ambcart2.txt"));
    s.ActLoad.Execute();
    EXPECT_FALSE(s.CheckBox3.Checked());
    EXPECT_FALSE(s.CheckListBox1.Checked(0));
    const Lines fresh = root.ReadLines("Basehtm\\ambcart2.txt");
    EXPECT_EQ(fresh[11], "  .  .  ") << "the file keeps no date until the doctor saves";
    EXPECT_EQ(fresh[26], "");

    // A short file opens with what it holds.
    root.WriteLines("Basehtm\\ambcart2.txt", {"1", "Муниципальный", "Села", "ЖБЛ", "К-77"});
    s.ActLoad.Execute();
    EXPECT_TRUE(s.CheckBox1.Checked());
    EXPECT_EQ(s.ComboBox1.Text(), "Муниципальный");
    EXPECT_EQ(s.ComboBox4.Text(), "ЖБЛ");
    EXPECT_EQ(s.Edit100.Text(), "К-77");
    EXPECT_EQ(s.ComboBox100.ItemIndex(), -1);
    sys::TStringList lines;
    s.StoredLines(lines);
    EXPECT_EQ(lines.Count(), 31);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
