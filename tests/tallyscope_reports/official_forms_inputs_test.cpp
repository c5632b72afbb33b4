// What the three official forms need besides the patients: the doctor line
// Base\ld.txt and the ICD-10 tables. Without one a run stops at once with a
// Russian message naming the file, before any page or table is written.
#include <functional>
#include <map>

#include "official_forms_fixture.h"
#include "platform/files/files.h"
#include "tallyscope/shell/busy_window.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

struct TInputCase {
    const char* node;  // the kind's tree text
    const char* code;
    const char* file;  // removed, or emptied when Empty, under the data root
    bool empty;
    const char* told;  // the whole message, as the error box shows it
};

const TInputCase kCases[] = {
    {"Паспорт участка 0/30у - ВОП", "po", "Base\\ld.txt", false,
     "Не найден файл Base\\ld.txt со строкой врача для заголовка отчетов: отчет не составлен."},
    {"Паспорт участка 0/30у - ВОП", "po", "Base\\ld.txt", true,
     "Файл Base\\ld.txt пуст: в нем нет строки врача для заголовка отчетов, отчет не составлен."},
    {"Паспорт участка 0/30у - ВОП", "po", "stat_all\\tallyscope\\Base\\Наименование БЛОКА.txt", false,
     "Не найдена таблица МКБ-10 stat_all\\tallyscope\\Base\\Наименование БЛОКА.txt: отчет не составлен."},
    {"Паспорт участка 0/30у - ВОП", "po", "stat_all\\tallyscope\\Base\\КОД.txt", false,
     "Не найдена таблица МКБ-10 stat_all\\tallyscope\\Base\\КОД.txt: отчет не составлен."},
    {"Дневник работы 0/39у-ВОП", "ik", "Base\\ld.txt", false,
     "Не найден файл Base\\ld.txt со строкой врача для заголовка отчетов: отчет не составлен."},
    {"Дневник работы 0/39у-ВОП", "ik", "Base\\ld.txt", true,
     "Файл Base\\ld.txt пуст: в нем нет строки врача для заголовка отчетов, отчет не составлен."},
    {"Форма №1 - ВОП", "vp", "Base\\ld.txt", false,
     "Не найден файл Base\\ld.txt со строкой врача для заголовка отчетов: отчет не составлен."},
    {"Форма №1 - ВОП", "vp", "Base\\ld.txt", true,
     "Файл Base\\ld.txt пуст: в нем нет строки врача для заголовка отчетов, отчет не составлен."},
    {"Форма №1 - ВОП", "vp", "stat_all\\tallyscope\\Base\\КОД.txt", false,
     "Не найдена таблица МКБ-10 stat_all\\tallyscope\\Base\\КОД.txt: отчет не составлен."},
    {"Форма №1 - ВОП", "vp", "stat_all\\tallyscope\\Base\\Наименование КЛАССА.txt", false,
     "Не найдена таблица МКБ-10 stat_all\\tallyscope\\Base\\Наименование КЛАССА.txt: отчет не составлен."},
};

class FormInputsTest : public TallyscopeTest {};

// Every file under the program's db folder, with its bytes.
std::map<std::string, std::string> DbFiles(const testsupport::DataRoot& root) {
    std::map<std::string, std::string> files;
    std::function<void(const std::string&)> walk = [&](const std::string& folder) {
        for (const sys::DirEntry& e : sys::ListDir(folder)) {
            const std::string path = folder + "\\" + e.name;
            if (e.isDir)
                walk(path);
            else
                files[path] = sys::ReadFileBytes(path);
        }
    };
    walk(root.PathOf("stat_all\\tallyscope\\db"));
    return files;
}

}  // namespace

TEST_F(FormInputsTest, AMissingOrEmptyDoctorLineOrCodeTableStopsTheRunBeforeAnyPageOrTable) {
    fixture::WritePassportDistrict(root);
    for (const char* code : {"po", "ik", "vp"}) WritePeriods(code, {"01.01.06"}, {"31.03.06"});
    for (const TInputCase& c : kCases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.file + (c.empty ? " empty" : ""));
        const std::string kept = root.ReadFile(c.file);
        if (c.empty)
            root.WriteLines(c.file, {});
        else
            ASSERT_TRUE(sys::DeleteFile(root.PathOf(c.file)));
        const auto before = DbFiles(root);
        host.ClearMessages();

        InEditor(c.node, [] {
            Form2->CheckListBox1.UserToggle(0);
            Form2->ToolButton1.UserClick();
        });
        EXPECT_EQ(host.Errors(), Lines{c.told});
        EXPECT_FALSE(root.FileExists(std::string("Base\\report_") + c.code + "_0_.htm"));
        EXPECT_EQ(DbFiles(root), before);  // no table written, no archive made
        EXPECT_FALSE(Form3->Visible());
        root.WriteFile(c.file, kept);
    }
    // With every file back the same runs write their pages.
    InEditor("Форма №1 - ВОП", [] {
        Form2->CheckListBox1.UserToggle(0);
        Form2->ToolButton1.UserClick();
    });
    EXPECT_TRUE(root.FileExists("Base\\report_vp_0_.htm"));
}
