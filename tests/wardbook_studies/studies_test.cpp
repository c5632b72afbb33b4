// Studies and vaccinations of the open card, played from the workspace tree:
// dates and rows added, saved, reloaded and shown on the card's pages; the
// study summary; vaccination files of unequal length kept until made whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "platform/web/page_reader.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/immunization_form.h"
#include "wardbook/documents/studies_form.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/forms.h"
#include "wardbook/shell/busy_window.h"
#include "wardbook/shell/workspace_form.h"

namespace {

using Lines = std::vector<std::string>;
using namespace wardbook;

const Lines kStudyTypes = {"Гистология", "Цитология", "Цитохимия", "Рентгенологически", "Эндоскопически",
                           "УЗИ", "КТ", "Клинические", "Флюорография", "Колоноскопия", "Бронхоскопия",
                           "Эзофагогастродуоденоскопия", "Доплеровское исследование сосудов"};

class StudiesTest : public ::testing::Test {
protected:
    testsupport::DataRoot root;
    ui::HeadlessHost host;

    void SetUp() override { sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5); }
    void TearDown() override {
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }
    void Start() {
        CreateForms();
        Form4->ActLoadTW();
    }
    void ClickNode(const std::string& text) {
        ui::TTreeNode* node = Form4->TreeView1.FindPath({text});
        ASSERT_NE(node, nullptr) << text;
        Form4->TreeView1.UserClickNode(node);
    }
    std::string Page(const std::string& relative) { return web::PlainText(root.ReadFile(relative)); }
    // The calendar's insert of a day, as the doctor picks it.
    void PickDay(int year, int month, int day) {
        host.OnModal("TForm29", [=](ui::TForm&) {
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(year, month, day));
            Form29->ToolButton2.UserClick();
        });
    }
};

TEST_F(StudiesTest, EveryStartWritesTheListOfStudyTypes) {
    root.WriteLines("Base\\i_i_.txt", {"edited by hand"});
    CreateForms();
    EXPECT_EQ(root.ReadLines("Base\\i_i_.txt"), kStudyTypes);
    EXPECT_EQ(root.ReadFile("Base\\i_i_.txt").substr(0, 12), "Гистология\r\n");
}

TEST_F(StudiesTest, DatesAddedToATypeAreSavedReloadedAndShown) {
    Start();
    TForm77& f = *Form77;
    int shownAt = -2;
    host.OnModal("TForm77", [&](ui::TForm&) {
        shownAt = f.ListBox1.ItemIndex();
        f.ListBox1.UserClickItem(5);  // "УЗИ"
        f.MaskEdit1.UserSetText("12.03.24");
        f.ToolButton6.UserClick();  // "Добавить"
        PickDay(2024, 3, 14);
        f.ToolButton5.UserClick();  // "Дата"
        f.ToolButton6.UserClick();
        f.ToolButton2.UserClick();  // "Сохранить"
        f.ToolButton1.UserClick();
    });
    ClickNode("Исследования");
    EXPECT_EQ(shownAt, 0);
    EXPECT_EQ(Form4->WebBrowser1.LocationURL(), root.PathOf("help\\help_2.htm"));
    EXPECT_EQ(root.ReadFile("Basehtm\\ii_5_.txt"), "12.03.24\r\n14.03.24\r\n");

    // The page: one row per type, the sixth with both dates.
    const std::string page = root.ReadFile("Basehtm\\ii.htm");
    EXPECT_NE(page.find("<td width=\"5%\" bgcolor=\"#EEEEEE\"><b>6</b></td><td width=\"10%\" bgcolor=\"#EEEEEE\">"
                        "<b>УЗИ</b></td><td width=\"45%\"><b>12.03.24</b><br><b>14.03.24</b><br></td>"),
              std::string::npos);
    size_t none = 0;
    for (size_t at = 0; (at = page.find("<b>исследований не проводилось</b>", at)) != std::string::npos; ++at) ++none;
    EXPECT_EQ(none, 12u);
    EXPECT_NE(Page("Basehtm\\ii.htm").find("Проведенные исследования"), std::string::npos);

    // Opened again: the dates are back; a ticked one deleted and saved.
    Lines reloaded;
    host.OnModal("TForm77", [&](ui::TForm&) {
        f.ListBox1.UserClickItem(5);
        reloaded.assign(f.CheckListBox1.Items().begin(), f.CheckListBox1.Items().end());
        f.CheckListBox1.UserClickItem(1);
        EXPECT_EQ(f.MaskEdit1.Text(), "14.03.24");
        f.CheckListBox1.UserToggle(0);
        f.ToolButton3.UserClick();  // "Удалить"
        f.ToolButton2.UserClick();
    });
    ClickNode("Исследования");
    EXPECT_EQ(reloaded, (Lines{"12.03.24", "14.03.24"}));
    EXPECT_EQ(root.ReadLines("Basehtm\\ii_5_.txt"), Lines{"14.03.24"});

    // A date added and not saved is dropped by the next type choice.
    host.OnModal("TForm77", [&](ui::TForm&) {
        f.ListBox1.UserClickItem(5);
        f.MaskEdit1.UserSetText("15.03.24");
        f.ToolButton6.UserClick();
        f.ListBox1.UserClickItem(0);
        f.ListBox1.UserClickItem(5);
        reloaded.assign(f.CheckListBox1.Items().begin(), f.CheckListBox1.Items().end());
    });
    ClickNode("Исследования");
    EXPECT_EQ(reloaded, Lines{"14.03.24"});
}

TEST_F(StudiesTest, SavingWithoutAChosenTypeAsksForOne) {
    Start();
    host.OnModal("TForm77", [](ui::TForm&) {
        Form77->ListBox1.SetItemIndex(-1);
        Form77->ToolButton2.UserClick();
    });
    Form77->ShowModal();
    EXPECT_EQ(host.MessageTexts(), Lines{"Выберите исследование"});
    for (int k = 0; k < 13; ++k) EXPECT_FALSE(root.FileExists("Basehtm\\ii_" + std::to_string(k) + "_.txt"));
}

TEST_F(StudiesTest, SummaryCountsTheDatesOfEveryTypeAndSkipsFilesOfNoType) {
    root.WriteLines("Basehtm\\ii_5_.txt", {"12.03.24", "14.03.24"});
    root.WriteLines("Basehtm\\ii_12_.txt", {"01.02.24"});
    root.WriteLines("Basehtm\\ii_99_.txt", {"01.01.24"});
    root.WriteLines("Basehtm\\ii_x_.txt", {"02.01.24"});
    root.WriteLines("Basehtm\\ii_.txt", {"03.01.24"});
    Start();
    bool busyShown = false;
    host.OnModal("TForm76", [&](ui::TForm&) {
        EXPECT_EQ(Form76->WebBrowser1.LocationURL(), root.PathOf("help\\help_13.htm"));
        Form76->ToolButton2.UserClick();  // "Найти"
        busyShown = !host.ShownForms().empty() && host.ShownForms().back() == "TForm9";
        EXPECT_EQ(Form76->WebBrowser1.LocationURL(), root.PathOf("help\\help_tmp1.htm"));
    });
    Form4->ToolButton17.UserClick();  // "Исследования"
    EXPECT_TRUE(host.MessageTexts().empty()) << host.LastMessage();
    EXPECT_TRUE(busyShown);
    EXPECT_FALSE(Form9->Visible());

    const std::string page = root.ReadFile("help\\help_tmp1.htm");
    const auto count = [&page](int k, const std::string& name, int n) {
        return page.find("<tr><td width=\"10%\" bgcolor=\"#EEEEEE\"><b>" + std::to_string(k) +
                         "</b></td><td width=\"50%\" bgcolor=\"#EEEEEE\"><b>" + name +
                         "</b></td><td width=\"40%\"><div align=\"center\"><b>" + std::to_string(n) +
                         "</b></div></td></tr>") != std::string::npos;
    };
    EXPECT_TRUE(count(6, "УЗИ", 2));
    EXPECT_TRUE(count(13, "Доплеровское исследование сосудов", 1));
    EXPECT_TRUE(count(1, "Гистология", 0));
    for (const char* skipped : {"01.01.24", "02.01.24", "03.01.24"}) EXPECT_EQ(page.find(skipped), std::string::npos);
    EXPECT_NE(page.find("<a name=\"cont6\"></a><a href=\"#cont0\"><b>УЗИ</b></a>"), std::string::npos);
    EXPECT_NE(page.find("<tr><td width=\"10%\"><b>2</b></td><td width=\"90%\"><b>14.03.24</b></td></tr>"),
              std::string::npos);
}

// ---------------------------------------------------------------- vaccinations

Lines Items(const ui::TCustomListControl& list) { return Lines(list.Items().begin(), list.Items().end()); }

TEST_F(StudiesTest, VaccinationsAddedAreSavedReloadedAndShown) {
    Start();
    TForm78& f = *Form78;
    host.OnModal("TForm78", [&](ui::TForm&) {
        f.ComboBox12.UserSelect(0);
        f.ComboBox13.UserSelect(2);
        f.ToolButton151.UserClick();  // no date yet
        PickDay(2023, 10, 5);
        f.ToolButton26.UserClick();
        f.ToolButton151.UserClick();
        f.MaskEdit4.UserSetText("01.06.23");
        f.Edit2.UserSetText("ревакцинация");
        f.Edit3.UserSetText("столбняк");
        f.ToolButton151.UserClick();
        f.ToolButton2.UserClick();  // "Сохранить", which closes
    });
    ClickNode("Иммунизация");
    EXPECT_EQ(host.MessageTexts(), Lines{"Заполните поля"});
    EXPECT_EQ(root.ReadLines("Basehtm\\im_1.txt"), (Lines{"05.10.23", "01.06.23"}));
    EXPECT_EQ(root.ReadLines("Basehtm\\im_2.txt"), (Lines{"I вакцинация", "ревакцинация"}));
    EXPECT_EQ(root.ReadLines("Basehtm\\im_3.txt"), (Lines{"грипп", "столбняк"}));
    const std::string page = root.ReadFile("Basehtm\\im.htm");
    EXPECT_NE(page.find("<tr><td width=\"5%\" bgcolor=\"#EEEEEE\"><b>2</b></td><td width=\"10%\" "
                        "bgcolor=\"#EEEEEE\"><b>01.06.23</b></td><td width=\"40%\"><b>ревакцинация</b></td>"
                        "<td width=\"45%\"><b>столбняк</b></td></tr>"),
              std::string::npos);

    // Loaded again they are numbered from 1; a row added then takes the count.
    Lines numbers;
    host.OnModal("TForm78", [&](ui::TForm&) {
        f.ListBox4.UserClickItem(1);
        EXPECT_EQ(f.ListBox1000.ItemIndex(), 1);
        EXPECT_EQ(f.MaskEdit4.Text(), "01.06.23");
        EXPECT_EQ(f.Edit3.Text(), "столбняк");
        f.ToolButton151.UserClick();
        numbers = Items(f.CheckListBox2);
    });
    ClickNode("Иммунизация");
    EXPECT_EQ(numbers, (Lines{"1", "2", "2"}));
    EXPECT_EQ(root.ReadLines("Basehtm\\im_1.txt").size(), 2u) << "closed without saving";
}

TEST_F(StudiesTest, VaccinationRowsUpdateDeleteAndTick) {
    CreateForms();
    TForm78& f = *Form78;
    f.ToolButton152.UserClick();
    f.ActLoad.Execute();
    for (const char* date : {"01.01.24", "02.01.24", "03.01.24"}) {
        f.MaskEdit4.UserSetText(date);
        f.Edit2.UserSetText("I вакцинация");
        f.Edit3.UserSetText("корь");
        f.ToolButton151.UserClick();
    }
    f.CheckListBox2.SetItemIndex(-1);
    f.ToolButton152.UserClick();
    EXPECT_EQ(host.MessageTexts(), (Lines{"В списке ничего нет, нечего обновлять",
                                          "В списке ничего не выделено, непонятно что обновлять"}));

    f.ListBox2.UserClickItem(0);
    f.Edit3.UserSetText("краснуха");
    f.ToolButton152.UserClick();  // update
    EXPECT_EQ(Items(f.ListBox2), (Lines{"краснуха", "корь", "корь"}));
    f.ToolButton154.UserClick();  // tick all
    f.ToolButton155.UserClick();  // invert: none ticked
    f.CheckListBox2.UserToggle(1);
    f.ToolButton153.UserClick();  // delete the ticked
    EXPECT_EQ(Items(f.CheckListBox2), (Lines{"0", "1"}));
    EXPECT_EQ(Items(f.ListBox1000), (Lines{"01.01.24", "03.01.24"}));
    EXPECT_EQ(f.ListBox4.ItemIndex(), 1);
    EXPECT_EQ(f.MaskEdit4.Text(), "03.01.24");
    f.ToolButton154.UserClick();
    f.ToolButton153.UserClick();
    EXPECT_EQ(f.CheckListBox2.Count(), 0);
    EXPECT_EQ(f.MaskEdit4.Text(), "  .  .  ");
    EXPECT_EQ(f.Edit2.Text(), "");
}

TEST_F(StudiesTest, UnequalVaccinationFilesAreKeptUntilTheRowsAreMadeWhole) {
    root.WriteLines("Basehtm\\im_1.txt", {"05.10.23", "06.10.23", "07.10.23"});
    root.WriteLines("Basehtm\\im_2.txt", {"I вакцинация", "II вакцинация"});
    root.WriteLines("Basehtm\\im_3.txt", {"грипп", "грипп", "корь"});
    const std::string kinds = root.ReadFile("Basehtm\\im_2.txt");
    Start();
    TForm78& f = *Form78;
    Lines dates, kindsShown;
    host.OnModal("TForm78", [&](ui::TForm&) {
        dates = Items(f.ListBox1000);
        kindsShown = Items(f.ListBox4);
        f.ToolButton2.UserClick();  // refused: row 3 has no kind
        EXPECT_TRUE(f.InModal());
        f.ListBox1000.UserClickItem(2);
        f.Edit2.UserSetText("ревакцинация");
        f.ToolButton152.UserClick();
        f.ToolButton2.UserClick();
    });
    ClickNode("Иммунизация");
    EXPECT_EQ(dates, (Lines{"05.10.23", "06.10.23", "07.10.23"}));
    EXPECT_EQ(kindsShown, (Lines{"I вакцинация", "II вакцинация", ""}));
    ASSERT_EQ(host.MessageTexts().size(), 2u);
    EXPECT_NE(host.MessageTexts()[0].find("дат 3, типов вакцинации 2, заболеваний 3"), std::string::npos);
    EXPECT_NE(host.MessageTexts()[1].find("файлы карты не записаны"), std::string::npos);
    EXPECT_EQ(root.ReadLines("Basehtm\\im_2.txt"), (Lines{"I вакцинация", "II вакцинация", "ревакцинация"}));
    EXPECT_EQ(root.ReadLines("Basehtm\\im_1.txt").size(), 3u);

    // Closed without making them whole, the files stay as they were; a
    // missing file counts as an empty list and keeps the other two.
    root.WriteFile("Basehtm\\im_2.txt", kinds);
    sys::DeleteFile(root.PathOf("Basehtm\\im_3.txt"));
    host.ClearMessages();
    host.OnModal("TForm78", [&](ui::TForm&) {
        dates = Items(f.ListBox1000);
        f.ToolButton2.UserClick();
        f.ToolButton1.UserClick();
    });
    ClickNode("Иммунизация");
    EXPECT_EQ(dates.size(), 3u);
    EXPECT_EQ(host.MessageTexts().size(), 2u);
    EXPECT_EQ(root.ReadFile("Basehtm\\im_2.txt"), kinds);
    EXPECT_FALSE(root.FileExists("Basehtm\\im_3.txt"));
    EXPECT_EQ(root.ReadLines("Basehtm\\im_1.txt").size(), 3u);
}

}  // namespace
