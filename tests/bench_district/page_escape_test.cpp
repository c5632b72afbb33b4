// Markup typed into the records reaches no page as markup: a generated
// district whose every text (the surnames first) opens with a script tag,
// every page kind of the workstation written from it, and no page that
// holds the tag itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/district.h"
#include "common/card_files.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/card_selection_form.h"
#include "wardbook/documents/immunization_form.h"
#include "wardbook/documents/studies_form.h"
#include "wardbook/editors/template_preview.h"
#include "wardbook/forms.h"
#include "wardbook/pages/card_report_pages.h"
#include "wardbook/shell/doctor_site.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_form.h"

namespace {

namespace fs = std::filesystem;

const char* const kTag = "<script>";

std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// A Latin or a Windows-1251 Cyrillic letter.
bool IsLetter(unsigned char c) {
    const unsigned char lower = c | 0x20;
    return (lower >= 'a' && lower <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

// Every text between the records' separators that holds a letter gets the
// tag after its first character (a name keeps its first letter, which the
// site's letter pages go by); numbers, dates, flags and paths stay, so the
// documents read as before.
std::string Tagged(const std::string& text) {
    static const std::string separators = "^&@|%*$\r\n";
    std::string out, token;
    const auto flush = [&] {
        bool letter = false;
        for (unsigned char c : token) letter = letter || IsLetter(c);
        if (letter && token.find('\\') == std::string::npos) token.insert(1, kTag);
        out += token;
        token.clear();
    };
    for (char c : text) {
        if (separators.find(c) == std::string::npos) {
            token += c;
            continue;
        }
        flush();
        out += c;
    }
    flush();
    return out;
}

// The text files of the cards and the working copy, tagged in place.
void TagRecords(const fs::path& root) {
    for (const char* folder : {"Client", "Basehtm", "recicl"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
            if (entry.path().filename() == "date.txt") continue;
            Write(entry.path(), Tagged(Bytes(entry.path())));
        }
    }
}

// Gives the working copy (the card in work) a document of every type and
// the operations from the other cards of the district where it has none.
std::vector<int> CompleteWorkingCard(const fs::path& root) {
    const fs::path work = root / "Basehtm";
    const auto has = [&work](int type) {
        for (const auto& year : fs::directory_iterator(work))
            if (year.is_directory() && fs::exists(year.path() / std::to_string(type))) return true;
        return false;
    };
    std::vector<int> missing;
    for (int type = 0; type < 18; ++type) {
        bool found = has(type);
        for (const auto& card : fs::directory_iterator(root / "Client" / "Patient")) {
            if (found || !card.is_directory()) continue;
            for (const auto& year : fs::directory_iterator(card.path())) {
                const fs::path from = year.path() / std::to_string(type);
                if (found || !fs::exists(from)) continue;
                fs::create_directories(work / year.path().filename());
                fs::copy(from, work / year.path().filename() / std::to_string(type), fs::copy_options::recursive);
                found = true;
            }
        }
        if (!found) missing.push_back(type);
    }
    // An operation with every part filled (few generated cards have one).
    std::string epicrisis = "Острый аппендицит^K35.8^Тип^код^Сопутствующий один&Сопутствующий два&^Установлен^"
                            "Подтвержден^";
    for (int k = 0; k < 15; ++k) epicrisis += "Исследование " + std::to_string(k) + "^";
    epicrisis += "проведенна^полученно^Лечение^Объем^Противопоказания^Анестезия^Замечания^A^Rh(+)^02.02.24^"
                 "Заведующий^Отделения^Хирургович^Хирургов^Хирург^Хирургович^";
    Write(work / "operation.txt",
          "03.02.24^Аппендэктомия^Уточнение^K35.8^Острый аппендицит^K35.8^Острый аппендицит^Наркоз^Доступ^Ход^"
          "Замечания^Препарат^250^A^Rh(+)^Хирургов Х.Х.%^Ассистентов А.А.%^Наркозов Н.Н.%^Сестрина С.С.%^09:00^"
          "10:00^1^Плановая^0^хирургия^\r\n");
    Write(work / "epi_operation.txt", epicrisis + "\r\n");
    Write(work / "oslog_all.txt", "1^05.02.24^1^ожидаемые^1^Инфильтрат^1^Гиперемия^1^гнойное^^^1^1^Тромбоз^Хирургов^"
                                  "Хирург^Хирургович^06.02.24^^1^Замечания^\r\n");
    Write(work / "oslog_epi_all_hy.txt", "1^1^1^Инфильтрат^1^Гиперемия^1^гнойное^^^1^1^Тромбоз^^1^Замечания^\r\n");
    return missing;
}

std::map<std::string, std::string> Pages(const fs::path& root) {
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".htm" || ext == ".html"))
            pages[fs::relative(entry.path(), root).generic_string()] = Bytes(entry.path());
    }
    return pages;
}

class PageEscapeTest : public ::testing::Test {
protected:
    testsupport::DataRoot root;
    ui::HeadlessHost host;
    fs::path native{sys::NativePath(root.Path())};

    void SetUp() override { sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5); }
    void TearDown() override {
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }
};

TEST_F(PageEscapeTest, MarkupInEveryRecordTextStandsAsTextOnEveryPage) {
    bench::DistrictOptions o;
    o.cards = 40;
    o.seed = 7;
    o.archivedPercent = 20;
    o.endYear = 2024;
    o.endMonth = 3;
    o.endDay = 15;
    o.clear = true;
    bench::MakeDistrict(native.string(), o);
    ASSERT_EQ(CompleteWorkingCard(native), std::vector<int>{}) << "types no card of the district has";
    TagRecords(native);
    const std::map<std::string, std::string> before = Pages(native);

    wardbook::CreateForms();
    wardbook::Form4->ActLoadTW();
    // The windows some nodes open are closed again as they come.
    for (ui::TForm* form : ui::Application->Forms())
        if (form != wardbook::Form4) host.OnEveryModal(form->ClassName(), [](ui::TForm&) {});
    // Every node of the workspace's tree shown, and each document's view
    // pages written; then the close's summary, operation and card pages.
    std::vector<std::string> shown;
    host.OnModal("TForm4", [&](ui::TForm&) {
        wardbook::TForm4& w = *wardbook::Form4;
        for (int i = 0; i < w.TreeView1.Items().Count(); ++i) {
            ui::TTreeNode* node = w.TreeView1.Items().Item(i);
            w.TreeView1.UserClickNode(node);
            w.ToolButton507.UserClick();  // "Документ"
            const std::string edit = Bytes(native / "Base" / "sh_all" / "tmp_1.htm");
            if (edit.find(kTag) != std::string::npos) shown.push_back(node->Text());
        }
        // The card's selections of every kind over all its years, its
        // vaccinations and studies.
        for (size_t k = 0; k < wardbook::CardReportKinds().size(); ++k) {
            root.WriteLines("Base\\Base\\" + std::to_string(k) + "\\0.txt", {"01.01.05"});
            root.WriteLines("Base\\Base\\" + std::to_string(k) + "\\1.txt", {"15.03.24"});
            wardbook::Form59->OpenKind(wardbook::CardReportKinds()[k]);
            wardbook::Form59->ToolButton5.UserClick();
        }
        for (ui::TAction* a : {&wardbook::Form78->ActLoad, &wardbook::Form78->Act_htm, &wardbook::Form77->ActLoad,
                               &wardbook::Form77->Act_htm})
            a->Execute();
        w.ToolButton1.UserClick();  // "Закрыть"
    });
    wardbook::Form4->ShowModal();
    // The doctor's site over every registry.
    wardbook::WriteDoctorSite([] {});
    // A visit of the card shown as a common template.
    for (const auto& entry : fs::recursive_directory_iterator(native / "Basehtm")) {
        if (entry.path().filename() != "d.txt" || entry.path().parent_path().parent_path().filename() != "0") continue;
        wardbook::WriteTemplatePreview(sys::Utf8ToCp1251(entry.path().string()));
        break;
    }

    EXPECT_TRUE(shown.empty()) << "edit pages with the tag, first of them: " << (shown.empty() ? "" : shown.front());
    int written = 0, showing = 0;
    for (const auto& [name, bytes] : Pages(native)) {
        const auto old = before.find(name);
        if (old != before.end() && old->second == bytes) continue;
        ++written;
        // The tag, escaped, is there: the texts were written.
        if (bytes.find("&lt;script&gt;") != std::string::npos) ++showing;
        const size_t at = bytes.find(kTag);
        EXPECT_EQ(at, std::string::npos) << name << ": " << bytes.substr(at == std::string::npos ? 0 : (at > 80 ? at - 80 : 0), 200);
    }
    EXPECT_GT(written, 50);
    EXPECT_GT(showing, 50);
}

}  // namespace
