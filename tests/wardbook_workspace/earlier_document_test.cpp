// The copy of an earlier document: opened from a coupon's edit page, it
// lists the patient's coupons of a year with their view pages and copies
// the chosen one's record over the coupon being edited.
#include "coupon_fixture.h"

#include "platform/files/files.h"
#include "wardbook/documents/earlier_document_form.h"

namespace wstest {
namespace {

using namespace wardbook;

class EarlierDocumentTest : public CouponTest {
protected:
    // A coupon of the year whose patient code (line 0) is code.
    void PutCoupon(const std::string& year, int n, const std::string& date, const std::string& code) {
        Lines r(49);
        r[0] = code;
        r[48] = "0";
        const std::string dir = EntryDir(9, n, year);
        root.WriteLines(dir + "\\date.txt", {date});
        root.WriteLines(dir + "\\d.txt", r);
    }
};

TEST_F(EarlierDocumentTest, AnEarlierCouponIsCopiedOverTheOneBeingEdited) {
    PutCoupon("2023", 0, "10.01.23", "П-2023-1");
    PutCoupon("2023", 1, "20.06.23", "П-2023-2");
    PutCoupon("2024", 0, "12.03.24", "П-2024");
    ShowCoupon(9, 0);

    host.OnModal("TForm48", [this](ui::TForm& f) {
        auto& e = *Form48;
        EXPECT_EQ(f.Tag, 1);
        EXPECT_EQ(f.Caption(), "Талоны и карты пациента");
        EXPECT_EQ(e.ComboBox1.Text(), "2024");
        EXPECT_EQ(e.ListBox1.Items().List().Items(), Lines{"12.03.24"});
        EXPECT_EQ(e.WebBrowser1.LocationURL(), root.PathOf("Basehtm\\2024\\9\\dnevnic_0_.htm"));

        // A year without coupons: nothing listed, nothing to insert.
        e.ComboBox1.UserSelect(e.ComboBox1.Items().IndexOf("2022"));
        EXPECT_EQ(e.ListBox1.Count(), 0);
        EXPECT_EQ(e.WebBrowser1.LocationURL(), root.PathOf("Basehtm\\2024\\9\\dnevnic_0_.htm"));
        e.ToolButton1.UserClick();
        EXPECT_TRUE(f.InModal());

        e.ComboBox1.UserSelect(e.ComboBox1.Items().IndexOf("2023"));
        EXPECT_EQ(e.ListBox1.Items().List().Items(), (Lines{"10.01.23", "20.06.23"}));
        EXPECT_EQ(e.ListBox1.ItemIndex(), 1);
        EXPECT_EQ(e.WebBrowser1.LocationURL(), root.PathOf("Basehtm\\2023\\9\\dnevnic_1_.htm"));
        e.ToolButton1.UserClick();  // "Вставить"
        EXPECT_FALSE(f.InModal());
    });
    EXPECT_FALSE(Link("аж^0^"));

    EXPECT_EQ(Record(9, 0), root.ReadLines(EntryDir(9, 1, "2023") + "\\d.txt"));
    EXPECT_EQ(root.ReadLines(EntryDir(9, 0) + "\\date.txt"), Lines{"12.03.24"}) << "the date stays its own";
    EXPECT_EQ(Talon().Edit100.Text(), "П-2023-2") << "the holder is loaded from the copy";
    EXPECT_EQ(Location(), EditPagePath());
    EXPECT_TRUE(Has(EditPageText(), "П-2023-2"));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();

    // The other kinds open the same form on their own types.
    for (const auto& [kind, type] : std::vector<std::pair<int, int>>{{0, 10}, {2, 8}, {3, 14}, {4, 15}, {5, -1}}) {
        Form48->Tag = kind;
        EXPECT_EQ(Form48->DocumentType(), type) << kind;
    }
}

TEST_F(EarlierDocumentTest, AnEntryWithoutItsRecordIsNotCopied) {
    PutCoupon("2024", 0, "12.03.24", "П-2024");
    root.WriteLines(EntryDir(9, 1) + "\\date.txt", {"13.03.24"});
    ShowCoupon(9, 0);
    host.OnModal("TForm48", [](ui::TForm& f) {
        EXPECT_EQ(Form48->ListBox1.ItemIndex(), 1);
        Form48->ToolButton1.UserClick();
        EXPECT_TRUE(f.InModal());
        Form48->ToolButton46.UserClick();  // "Закрыть"
    });
    EXPECT_FALSE(Link("аж^0^"));
    EXPECT_EQ(Record(9, 0)[0], "П-2024");
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_TRUE(Has(host.MessageTexts()[0], "Документ не вставлен")) << host.MessageTexts()[0];
}

}  // namespace
}  // namespace wstest
