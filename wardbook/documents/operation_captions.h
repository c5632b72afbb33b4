// wardbook/documents/operation_captions.h: the captions of the operations
// form's groups, labels and check boxes that the operation pages print as
// labels. No code changes them, so the form is built with these texts and
// the page writers read them here: a page is the same whether or not the
// form exists (spellings as the form has them).
#pragma once

namespace wardbook::opcap {

// The description page.
inline constexpr const char* kTabSheet18 = "Описание операции";
inline constexpr const char* kGroupBox357 = "Время начала операции";
inline constexpr const char* kGroupBox358 = "Время конца операции";
inline constexpr const char* kGroupBox191 = "Тип операции";
inline constexpr const char* kGroupBox196 = "Наименование операци";
inline constexpr const char* kLabel88 = "Диагноз до операции";
inline constexpr const char* kLabel89 = "Диагноз после операции";
inline constexpr const char* kGroupBox198 = "Анестезилогическое пособие";
inline constexpr const char* kGroupBox199 = "Доступ";
inline constexpr const char* kGroupBox200 = "Ход операции";
inline constexpr const char* kGroupBox201 = "Дополнительные замечания";
inline constexpr const char* kGroupBox202 = "Описание препарата";
inline constexpr const char* kGroupBox203 = "Количество переливаемой крови";
inline constexpr const char* kLabel90 = "Количество";
inline constexpr const char* kLabel91 = "Группа";
inline constexpr const char* kLabel92 = "Резус";
inline constexpr const char* kGroupBox197 = "Операционная бригада";

// The preoperative epicrisis.
inline constexpr const char* kTabSheet19 = "Предоперационный эпикриз";
inline constexpr const char* kGroupBox217 = "Дата";
inline constexpr const char* kGroupBox209 = "Диагноз";
inline constexpr const char* kLabel99 = "Морфологический тип";
inline constexpr const char* kLabel101 = "Основной диагноз установлен";
inline constexpr const char* kLabel102 = "Основной диагноз подтвержден";
inline constexpr const char* kLabel103 = "Сопутствующие";
inline constexpr const char* kGroupBox210 = "Диагноз подтвержден исследованиями";
// The fifteen confirming studies, fields 7 to 21 in order.
inline constexpr const char* kStudies[15] = {
    "Гистология",     "Цитология",      "Узи",            "КТ",             "Исследование 1",
    "Исследование 2", "Исследование 3", "Исследование 1", "Исследование 1", "Исследование 1",
    "Исследование 1", "Исследование 1", "Исследование 1", "Исследование 1", "Исследование 1"};
inline constexpr const char* kLabel107 = "Предоперационная подготовка";
inline constexpr const char* kLabel108 = "Согласие больного";
inline constexpr const char* kGroupBox212 = "Оперативное лечение";
inline constexpr const char* kGroupBox213 = "Объем операции";
inline constexpr const char* kGroupBox291 = "Противопоказания";
inline constexpr const char* kGroupBox292 = "Анестезия";
inline constexpr const char* kGroupBox293 = "Дополнительные замечания";
inline constexpr const char* kGroupBox214 = "Кровь";
inline constexpr const char* kLabel110 = "Группа";
inline constexpr const char* kLabel111 = "Резус";
inline constexpr const char* kGroupBox215 = "Заведующий отделением";
inline constexpr const char* kGroupBox216 = "Лечащий врач";

// The complications, expected (in the epicrisis) and real. Both groups use
// the same texts for the same items.
inline constexpr const char* kComplications = "Послеоперационные осложнения";  // CheckBox87, CheckBox79
inline constexpr const char* kSurgical = "Хирургические осложнения";           // CheckBox91, CheckBox84
inline constexpr const char* kSuppuration = "Нагноение послеоперационных ран"; // GroupBox494
inline constexpr const char* kInfiltration = "Инфильтрация";                   // CheckBox88, CheckBox81
inline constexpr const char* kHyperaemia = "Гиперемия кожи";                   // CheckBox89, CheckBox82
inline constexpr const char* kDischarge = "Отделяемое";                        // CheckBox90, CheckBox83
inline constexpr const char* kUrinary = "Осложнения со стороны мочевыводящих путей";   // GroupBox505, GroupBox496
inline constexpr const char* kPulmonary = "Бронхо-легочные осложнения";               // GroupBox506, GroupBox497
inline constexpr const char* kThromboembolic = "Тромбоэмболические осложнения";        // GroupBox498
inline constexpr const char* kEmbolism = "тэла";                                       // CheckBox92, CheckBox85
inline constexpr const char* kThrombophlebitis = "тромбофлебит";                       // CheckBox93, CheckBox86
inline constexpr const char* kCardiovascular = "Осложнения со стороны сердечно сосудистой системы";  // GroupBox510, GroupBox500
inline constexpr const char* kRemarks = "Дополнительные замечания";                    // GroupBox508, GroupBox502
inline constexpr const char* kAttendingDoctor = "Лечащий врач";                         // GroupBox492

}  // namespace wardbook::opcap
