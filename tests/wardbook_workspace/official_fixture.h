// The started workstation with the official forms' card and institution
// (official_forms_fixture.h), and what the expert-commission and epicrisis
// pages add to the page frame's markup written out.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "wardbook/documents/dispensary_epicrisis_form.h"
#include "wardbook/documents/expert_commission_form.h"
#include "wardbook/documents/year_epicrisis_form.h"
#include "official_forms_fixture.h"

namespace wstest {

inline const std::string kRule = kRuleLine;
inline const std::string kBordered =
    "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

inline Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) markup::Append(out, p);
    return out;
}

// The twelve lines of an icon pair: the edit icon (link n, image
// img8_8_<m>), then the pick icon (link p, image img8_9_<pm>).
inline Lines IconPair(const std::string& code, int n, int p, int m, int pm) {
    const std::string e = "img8_8_" + std::to_string(m), k = "img8_9_" + std::to_string(pm);
    return {"<a href=\"" + code + "^" + std::to_string(n) + "^\" target=\"_parent\"",
            "onMouseOver=\"document." + e + ".src='../../Chart/image/detail5.gif'\"",
            "onMouseOut=\"document." + e + ".src='../../Chart/image/detail.gif'\">",
            "<img name=\"" + e + "\" hspace=\"0\" border=\"0\"",
            "src=\"../../Chart/image/detail.gif\" align=\"middle\" >",
            "</a>",
            "<a href=\"" + code + "^" + std::to_string(p) + "^\" target=\"_parent\"",
            "onMouseOver=\"document." + k + ".src='../../Chart/image/choose.gif'\"",
            "onMouseOut=\"document." + k + ".src='../../Chart/image/detail_0.gif'\">",
            "<img name=\"" + k + "\" hspace=\"0\" border=\"0\"",
            "src=\"../../Chart/image/detail_0.gif\" align=\"middle\" >",
            "</a>"};
}

inline std::string AnchoredLink(int anchor, const std::string& code, int n) {
    return "<a name=\"cont" + std::to_string(anchor) + "\"><a href=\"" + code + "^" + std::to_string(n) +
           "^\" target=\"_parent\">";
}

class OfficialFormTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        root.WriteLines("Base\\settings.txt", {std::string("institution_name=") + kInstitution,
                                               std::string("institution_address=") + kInstitutionAddress});
        root.WriteLines("Basehtm\\ambcart.txt", {Joined(CardFields(), "^")});
        Start();
    }

    wardbook::TForm10& Commission() { return *wardbook::Form10; }
    wardbook::TForm27& Dispensary() { return *wardbook::Form27; }
    wardbook::TForm30& Yearly() { return *wardbook::Form30; }

    Lines PageLines(const std::string& relative) const { return sys::SplitLines(root.ReadFile(relative)); }
    Lines View(int type, int n) const {
        return PageLines("Basehtm\\2024\\" + std::to_string(type) + "\\dnevnic_" + std::to_string(n) + "_.htm");
    }
    Lines EditPageLines() const { return PageLines("Base\\sh_all\\tmp_1.htm"); }

    // The tree rebuilt and entry n of the type node chosen as the doctor does.
    void ShowEntry(const Path& typeNode, int n) {
        W().ActLoadTW();
        Path year = typeNode;
        year.push_back(kYear);
        Click(year);
        ui::TTreeNode* node = Node(year);
        ASSERT_NE(node, nullptr);
        ASSERT_LT(n, node->Count());
        year.push_back(node->Item(n)->Text());
        Click(year);
    }
};

inline const Path kReferralNode = {"Дневниковые записи", "Направление на МСЭ"};
inline const Path kNoticeNode = {"Дневниковые записи", "МСЭ"};
inline const Path kDispensaryNode = {"Эпикризы", "Эпикриз на диспансерный учет"};
inline const Path kYearNode = {"Эпикризы", "Эпикриз за год"};

}  // namespace wstest
