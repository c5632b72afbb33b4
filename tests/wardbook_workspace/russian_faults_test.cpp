// The faults of the file layer and the class library that reached the
// doctor in English, each played as the doctor met it: the message is
// Russian, names the file, and a save that wrote its record says so.
#include "coupon_fixture.h"

#include "common/folders.h"
#include "platform/files/files.h"
#include "wardbook/editors/doctor_picker.h"
#include "wardbook/editors/network_addresses.h"

namespace wstest {
namespace {

using namespace wardbook;

class RussianFaults : public CouponTest {
protected:
    std::string Shown(const std::string& relative) const { return common::ShownPath(root.PathOf(relative)); }
    // The one message the step showed.
    std::string Told() {
        EXPECT_EQ(host.Messages().size(), 1u) << host.LastMessage();
        return host.Messages().empty() ? std::string() : host.Messages().back().text;
    }
};

TEST_F(RussianFaults, TheKnownCasesSpeakRussianAndNameTheFile) {
    struct Case {
        const char* what;
        std::function<void()> step;
        std::function<std::string()> told;
    };
    const std::vector<Case> cases = {
        {"an official form saved without Base\\main.css",
         [this] {
             AddCoupon(1, 12);
             ShowCoupon(9, 0);
             sys::DeleteFile(root.PathOf("Base\\main.css"));
             host.ClearMessages();
             Talon().ToolButton2.UserClick();
         },
         [this] {
             return "Запись сохранена, но её страницы не составлены: нельзя прочитать файл " +
                    Shown("Base\\main.css") + ".";
         }},
        {"the network addresses' \"Обновить\" after spec_3.txt was removed",
         [this] {
             root.WriteLines("Base\\spec_3.txt", {"Петров*\\\\server\\petrov*"});
             host.OnModal("TForm73", [this](ui::TForm&) {
                 Form73->CheckListBox1.UserClickItem(0);
                 Form73->Edit1.UserSetText("Петров П.");
                 sys::DeleteFile(root.PathOf("Base\\spec_3.txt"));
                 host.ClearMessages();
                 Form73->ToolButton5.UserClick();  // "Обновить"
                 Form73->ToolButton1.UserClick();
             });
             OpenNetworkAddresses(0);
         },
         [this] { return "Не удаётся открыть файл \"" + Shown("Base\\spec_3.txt") + "\""; }},
        {"the doctor list's \"Обновить\" with doc.txt shorter than the list",
         [this] {
             root.WriteLines("Base\\doc.txt", {"Иванов Иван Иванович", "Петров Петр Петрович"});
             Form200->CheckListBox1.Items().Assign(sys::TStringList{"Иванов Иван Иванович", "Петров Петр Петрович"});
             root.WriteLines("Base\\doc.txt", {"Иванов Иван Иванович"});
             Form200->CheckListBox1.SetItemIndex(1);
             Form200->Edit1.SetText("Сидоров");
             host.ClearMessages();
             Form200->ToolButton4.UserClick();
         },
         [this] {
             return "Строка 2 списка врачей не обновлена: в файле " + Shown("Base\\doc.txt") +
                    " строк только 1. Список показан заново из файла.";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearMessages();
        c.step();
        EXPECT_EQ(Told(), c.told());
    }
    // The coupon's record was written before its pages failed.
    EXPECT_EQ(root.ReadLines(EntryDir(9, 0) + "\\date.txt"), Lines{"12.03.24"});
    EXPECT_EQ(Form200->CheckListBox1.Count(), 1);
}

}  // namespace
}  // namespace wstest

namespace wstest {
namespace {

// A full disk at every write of a visit's save and of the start: each
// message is Russian and names its file (the start's files in one message);
// one that comes after the record was written says the record is saved.
class FullDisk : public WorkspaceTest {};

TEST_F(FullDisk, AVisitSaveAndTheStartNameTheFileAndTellWhatWasSaved) {
    const std::string folder = common::ShownPath(root.Path()) + "\\";
    int saved = 0;
    int n = 0;
    for (; n < 100; ++n) {
        SCOPED_TRACE(n);
        ui::Application->FreeForms();
        StartOnTheSecondOfTwoVisits();
        host.ClearMessages();
        const std::string code = "J06." + std::to_string(n);
        wardbook::Form110->Edit5.SetText(code);
        sys::testing::FailWritesAfter(n);
        wardbook::Form110->ToolButton159.UserClick();
        sys::testing::ClearWriteFaults();
        if (host.Messages().empty()) break;
        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string text = host.Messages()[0].text;
        EXPECT_NE(text.find(folder), std::string::npos) << text;
        if (Record(0, 1)[13] == code) {
            ++saved;
            EXPECT_EQ(text.rfind("Запись сохранена, но ", 0), 0u) << text;
        }
    }
    EXPECT_GT(saved, 3);  // the diagnosis list, the style sheet and the pages
    EXPECT_LT(n, 100);

    for (n = 0; n < 100; ++n) {
        SCOPED_TRACE(n);
        ui::Application->FreeForms();
        host.ClearMessages();
        sys::testing::FailWritesAfter(n);
        Start();
        sys::testing::ClearWriteFaults();
        if (host.Messages().empty()) break;
        // The start's files that could not be written, told together.
        ASSERT_EQ(host.MessageTexts().size(), 1u);
        const std::string text = host.MessageTexts()[0];
        EXPECT_EQ(text.rfind("Не удалось записать файл", 0), 0u) << text;
        EXPECT_NE(text.find(" Base\\"), std::string::npos) << text;
    }
    EXPECT_GT(n, 1);
    EXPECT_LT(n, 100);
}

}  // namespace
}  // namespace wstest
