// The two outpatient coupons in a started workstation: a card with every
// field the coupon pages print, the coupons added through the "Карты и
// талон" navigator and their edit pages chosen in the tree.
#pragma once

#include "wardbook/documents/navigators.h"
#include "wardbook/documents/regional_talon_form.h"
#include "wardbook/documents/talon_form.h"
#include "workspace_fixture.h"

namespace wstest {

// The card's 45 fields: numbered, insured, two addresses, disabled, working.
inline Lines CouponCard() {
    Lines f(45);
    f[0] = "Поликлиника №1";
    f[2] = "1234";
    f[3] = "1027800000000";
    f[4] = "123-456-789 00";
    f[5] = "СК Здоровье";
    f[6] = "7800000001";
    f[7] = "081";
    const Lines permanent = {"Ленинградская обл", "Гатчинский", "Гатчина", "Ленина", "5", "2", "17"};
    const Lines temporary = {"Санкт-Петербург", "Центральный", "Санкт-Петербург", "Невский пр.", "10", "", "3"};
    for (int i = 0; i < 7; ++i) {
        f[8 + i] = permanent[i];
        f[15 + i] = temporary[i];
    }
    f[22] = "Иванова";
    f[23] = "Мария";
    f[24] = "Петровна";
    f[25] = "Женский";
    f[26] = "12.05.61";
    f[30] = "  .  .  ";
    f[32] = "Завод";
    f[36] = "II";
    f[44] = "1";
    std::string line;
    for (const std::string& v : f) line += v + "^";
    return {line};
}

class CouponTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        root.WriteLines("Basehtm\\ambcart.txt", CouponCard());
        Start();
    }
    wardbook::TForm24& Talon() { return *wardbook::Form24; }
    wardbook::TForm25& Regional() { return *wardbook::Form25; }

    // A coupon of kind 1 (025-12/у) or 2 (regional) added in the navigator,
    // dated by its calendar.
    void AddCoupon(int kind, int day) {
        host.OnModal("TForm17", [=](ui::TForm&) {
            auto* n = wardbook::Form17;
            n->ComboBox2.UserSelect(kind);
            n->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, day));
            n->ToolButton2.UserClick();  // "Добавить"
            n->ToolButton1.UserClick();
        });
        W().ToolButton9.UserClick();  // "Карты и талон"
    }
    static Path CouponYear(int type) {
        return {"Карты и талоны",
                type == 9 ? "Талон амбулаторного больного" : "Талон амбулаторного больного Лен. обл", kYear};
    }
    // The coupon's entry chosen in the tree, as the doctor does.
    void ShowCoupon(int type, int n) {
        W().ActLoadTW();
        Click(CouponYear(type));
        Path entry = CouponYear(type);
        ui::TTreeNode* year = Node(entry);
        ASSERT_NE(year, nullptr);
        ASSERT_LT(n, year->Count());
        entry.push_back(year->Item(n)->Text());
        Click(entry);
        ASSERT_EQ(Location(), EditPagePath());
    }
    // The edit page's link clicked; true when it was no command.
    bool Link(const std::string& href) {
        web::PageReader page(W().WebBrowser1);
        return page.ClickHref(href);
    }
    std::string ViewPage(int type, int n) const {
        return root.ReadFile("Basehtm\\2024\\" + std::to_string(type) + "\\dnevnic_" + std::to_string(n) + "_.htm");
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

}  // namespace wstest
