// Caption tables at the positions the page writers take, built from caption
// set files written into a bare data root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/captions.h"
#include "platform/text/text.h"
#include "tests/support/data_root.h"

namespace {

using Lines = std::vector<std::string>;

// Each test gets a new fixture and so a new data root, and a set rewritten by one test does not
// reach the next. The files hold single letters, which are easy to tell from the built-in captions
// when a position is wrong.
class CaptionTables : public ::testing::Test {
protected:
    // The set number is the folder name. Writing a file that SetUp has already made replaces its
    // lines, which the short-file and empty-file tests depend on.
    void WriteSet(int n, const std::string& file, const Lines& lines) {
        root_.WriteLines("Base\\status\\" + sys::IntToStr(n) + "\\" + file, lines);
    }
    void SetUp() override {
        WriteSet(0, "Text_Insert_1.txt", {"P", "Q", "R", "S", "T"});
        WriteSet(0, "Text_Insert_2.txt", {"U", "V"});
        WriteSet(0, "Text_Insert_3.txt", {"A", "B", "C", "D", "E"});
    }
    // The bound is asserted before the text is read, so a short table fails with its position
    // instead of an index error. The assertion leaves this helper only; the calling test goes on.
    void ExpectAt(const sys::TStringList& table, const std::vector<std::pair<int, std::string>>& at) {
        for (const auto& [pos, text] : at) {
            ASSERT_LT(pos, table.Count());
            EXPECT_EQ(table[pos], text) << "position " << pos;
        }
    }
    testsupport::DataRoot root_{testsupport::kBare};
};

// There are 22 built-in captions plus the five lines of the file. All lines but the last go to
// positions 1 to 4, and the last, "E", goes to 22.
TEST_F(CaptionTables, DiaryTableWithFiveLineFile) {
    sys::TStringList t;
    common::AddDiaryCaptions(0, t);
    EXPECT_EQ(t.Count(), 27);
    ExpectAt(t, {{0, "Анамнез жизни"}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "D"},
                 {5, "Диагноз при поступлении"}, {6, "Клиннико-экспертная комиссия"},
                 {10, "Артериальное давление"}, {11, "Температура"}, {14, "Исследования"},
                 {15, "Наблюдение"}, {16, "Диета"}, {17, "Анализы"}, {18, "Медикаменты"},
                 {19, "Медицинские показатели больного"}, {20, "Причина поступления"},
                 {21, "Очистить редактор"}, {22, "E"}, {23, "Выбрать из списка"}, {24, "Шифр диагноза"},
                 {25, "Медицинские показатели"}, {26, ""}});
}

// With one line there is nothing before the last, so the head adds no captions and what follows
// moves up by four: 5 becomes 1, 21 becomes 17, and the single line lands at 18 instead of 22. The
// total is 22 + 1.
TEST_F(CaptionTables, OneLineFileShiftsTheDiaryTable) {
    WriteSet(0, "Text_Insert_3.txt", {"X"});
    sys::TStringList t;
    common::AddDiaryCaptions(0, t);
    EXPECT_EQ(t.Count(), 23);
    ExpectAt(t, {{0, "Анамнез жизни"}, {1, "Диагноз при поступлении"}, {17, "Очистить редактор"},
                 {18, "X"}, {19, "Выбрать из списка"}, {22, ""}});
}

// The five lines of Text_Insert_1.txt take positions 80 to 84, so a file of another length would
// shift all captions from 85 on.
TEST_F(CaptionTables, InpatientTableWithFiveLineFile) {
    sys::TStringList t;
    common::AddInpatientCaptions(0, t);
    EXPECT_EQ(t.Count(), 249);
    ExpectAt(t, {{0, "Паспорт"}, {1, "№"}, {59, "Лечащий врач"}, {67, "Диагноз"}, {74, "Запись от "},
                 {79, "Список таблиц"}, {80, "P"}, {84, "T"}, {85, "КЭК"}, {91, "Все наоборот "},
                 {112, "Адрес: "}, {119, " а. основной"}, {160, "Лечащий врач"}, {235, "Подпись лечащего врача"},
                 {236, "НАПРАВЛЕНИЕ НА МЕДИКО-СОЦИАЛЬНУЮ ЭКСПЕРТИЗУ"},
                 {237, "Министерство здравоохранения Российской Федерации"},
                 {238, "Медицинская документация<br>Форма № 088/y-97<br>Утверждена приказом Минздрава России<br>от 14.05.97, №141"},
                 {239, "ИЗВЕЩЕНИЕ ЛЕЧЕБНО-ПРОФИЛАКТИЧЕСКОГО УЧРЕЖДЕНИЯ О ЗАКЛЮЧЕНИИ УЧРЕЖДЕНИЯ ГОСУДАРСТВЕННОЙ СЛУЖБЫ МЕДИКО-СОЦИАЛЬНОЙ ЭКСПЕРТИЗЫ"},
                 {240, "Динамика \"Записей специалиста\""}, {241, "Динамика \"Назначения процедур\""},
                 {242, "Динамика "}});
    // The six empty captions at the end are real entries: they count toward 249 and can be read by
    // index.
    for (int i = 243; i < 249; ++i) EXPECT_EQ(t[i], "") << i;
}

TEST_F(CaptionTables, ConsentTableAroundTheSecondFile) {
    sys::TStringList t;
    common::AddConsentCaptions(0, t);
    // The sum follows the layout: 31 captions at 0 to 30, two file lines at 31 and 32, six more at
    // 33 to 38, and an empty one at 39.
    EXPECT_EQ(t.Count(), 31 + 2 + 6 + 1);
    ExpectAt(t, {{0, "Согласие на лечение"}, {11, "Список врачей"},
                 {30, "Вставить в окно \"Приемный покой\""}, {31, "U"}, {32, "V"}, {33, "Редактор"},
                 {37, "Название \"Дополнительных замечаний\""},
                 {38, "Описание \"Дополнительных замечаний\""}, {39, ""}});
}

// These loaders take no set number, so their counts and order do not depend on the files SetUp
// writes.
TEST_F(CaptionTables, TablesWithoutFiles) {
    sys::TStringList act, windows, pages;
    common::AddAdmissionActCaptions(act);
    EXPECT_EQ(act.Count(), 34);
    ExpectAt(act, {{0, "Акт №"}, {22, "Гражданин(гражданка) "}, {25, " При доставленном больном(больной)"},
                   {26, " оказалось следующее:"}, {29, "Подписи:"}, {33, "Согласие на лечение"}});
    common::AddTemplateWindows(windows);
    EXPECT_EQ(windows.Items(), (Lines{"Окно \"Приемный покой\". Страница \"Диагноз\".",
                                      "Окно \"Лечащий врач\". Страница \"Диагноз\".",
                                      "Окно \"Лечащий врач\". Страница \"КЭК на диагноз\".",
                                      "Окно \"Лечащий врач\". Страница \"КЭК на выписку\".",
                                      "Окно \"Лечащий врач\". Страница \"Эпикриз\"."}));
    common::AddInpatientPages(pages);
    EXPECT_EQ(pages.Items(), (Lines{"Приемное отделение", "Лечащий врач. Дневник", "Лечащий врач. КЭК на диагноз",
                                    "Лечащий врач. КЭК на выписку", "Лечащий врач. Эпикриз"}));
}

// The set number chooses the folder; the table follows the set asked for.
TEST_F(CaptionTables, SetNumberChoosesTheFolder) {
    // Set 0 exists beside this one, so a loader that ignored the number would return "A" and "E".
    // The diary table needs just this one file of the set.
    WriteSet(1, "Text_Insert_3.txt", {"a1", "b1", "c1", "d1", "e1"});
    sys::TStringList t;
    common::AddDiaryCaptions(1, t);
    ExpectAt(t, {{1, "a1"}, {22, "e1"}});
}

TEST_F(CaptionTables, AppendingShiftsEveryPosition) {
    // The loaders append, so one earlier entry moves "Запись от " from 74 to 75. A caller that
    // reads by fixed position must start with an empty list.
    sys::TStringList t{"уже было"};
    common::AddInpatientCaptions(0, t);
    EXPECT_EQ(t.Count(), 250);
    EXPECT_EQ(t[75], "Запись от ");
}

// A missing caption file stops the page with the file error; an empty
// Text_Insert_3.txt stops both of its loaders with the index error.
// The doctor is told which file of which set, from the data root.
TEST_F(CaptionTables, MissingAndEmptyFilesRaise) {
    // No test data is written for set 5, so its folder has none of the caption files.
    sys::TStringList t;
    EXPECT_THROW(common::AddInpatientCaptions(5, t), sys::EFOpenError);
    EXPECT_THROW(common::AddConsentCaptions(5, t), sys::EFOpenError);
    // Called again to read the message. If nothing were thrown this block would pass silently; the
    // EXPECT_THROW above covers that case.
    try {
        common::AddInpatientCaptions(5, t);
    } catch (const sys::EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Не прочитан файл подписей Base\\status\\5\\Text_Insert_1.txt (набор подписей 5, "
                               "Base\\glob.txt)");
    }
    // One line is the shortest file accepted: the head then adds nothing and the last line is that
    // one. With no lines there is no last line to take or to leave out.
    WriteSet(0, "Text_Insert_3.txt", {});
    EXPECT_THROW(common::AddTextInsert3Head(0, t), sys::EListError);
    EXPECT_THROW(common::AddTextInsert3Last(0, t), sys::EListError);
    EXPECT_THROW(common::AddDiaryCaptions(0, t), sys::EListError);
    try {
        common::AddDiaryCaptions(0, t);
    } catch (const sys::EListError& e) {
        // The error class is that of a bad index, but the text names the file and line, so callers
        // can show it as it is.
        EXPECT_EQ(e.Message(), "Файл подписей Base\\status\\0\\Text_Insert_3.txt, строка 1: файл пуст");
    }
}

}  // namespace
