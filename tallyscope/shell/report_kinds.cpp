#include "tallyscope/shell/report_kinds.h"

#include "tallyscope/inpatient/complications_report.h"
#include "tallyscope/inpatient/diagnostics_report.h"
#include "tallyscope/inpatient/surgery_report.h"
#include "tallyscope/reports/census_report.h"
#include "tallyscope/reports/children_and_risk_report.h"
#include "tallyscope/reports/completeness_report.h"
#include "tallyscope/reports/diagnostics_report.h"
#include "tallyscope/reports/diary_report.h"
#include "tallyscope/reports/form1_report.h"
#include "tallyscope/reports/needs_reports.h"
#include "tallyscope/reports/nosology_report.h"
#include "tallyscope/reports/passport_report.h"
#include "tallyscope/reports/patient_work_report.h"
#include "tallyscope/reports/planning_report.h"
#include "tallyscope/reports/privileged_drugs_report.h"
#include "tallyscope/reports/visit_kind_report.h"

namespace tallyscope {

const std::vector<TReportTreeNode>& ReportTreeNodes() {
    static const std::vector<TReportTreeNode> nodes = {
        {0, "Контроль и планирование", ""},
        {1, "Дневники заполнения документации", "cd"},
        {1, "Дневники работы с пациентами", "pa"},
        {1, "Дневники планирования работы", "pl"},
        {1, "Журнал работы с пациентами", ""},
        {0, "Статистические формы", ""},
        {1, "Дневник работы 0/39у-ВОП", "ik"},
        {1, "Паспорт участка 0/30у - ВОП", "po"},
        {1, "Форма №1 - ВОП", "vp"},
        {0, "Качество медицинских услуг", ""},
        {1, "Диагностика", "nl"},
        {1, "Медикаменты", ""},
        {1, "Анализы", ""},
        {1, "Исследования", ""},
        {1, "Консультации", ""},
        {1, "Госпитализации", ""},
        {1, "Льготные лекарства", "ll"},
        {1, "Нозологии", "nz"},
        {0, "Прогнозирование", ""},
        {1, "Инструментальные исследования", "ii"},
        {1, "Иммунизация", "im"},
        {0, "Анализ направлений работы", ""},
        {1, "Диспансеризация", "dp"},
        {1, "Профилактика", "pf"},
        {1, "Амбулаторные осмотры", "ao"},
        {1, "Домашние осмотры", "do"},
        {0, "Группы населения", ""},
        {1, "Инвалиды", "in"},
        {1, "Льготники", "lg"},
        {1, "Дети", "de"},
        {1, "Группы риска", "gr"},
        {1, "Группы здоровья", ""},
        {0, "Стационарная помощь", ""},
        {1, "Диагностика в стационаре", "st"},
        {1, "Послеоперационные осложнения", "os"},
        {1, "Хирургические параметры", "hp"},
        {0, "Справка", ""},
    };
    return nodes;
}

// Generators join this table as they are built; until then the kind's
// entry runs nothing.
const std::vector<TReportKind>& ReportKindTable() {
    static const std::vector<TReportKind> kinds = {
        {"cd", "Дневники заполнения документации", &Act_vyborka_courrantExecute},
        {"pa", "Дневники работы с пациентами", &Act_vyborka_paExecute},
        {"pl", "Дневники планирования работы", &Act_vyborka_planExecute},
        {"ik", "Дневник работы 0/39у-ВОП", &Act_vyborka_ikExecute},
        {"po", "Паспорт участка 0/30у - ВОП", &Act_vyborka_po_1Execute},
        {"vp", "Форма №1 - ВОП", &Act_vyborka_vpExecute},
        {"nl", "Диагностика", &Act_vyborka_nl_1Execute},
        {"ll", "Льготные лекарства", &Act_vyborka_llExecute},
        {"nz", "Нозологии", &Act_vyborka_nz_1Execute},
        {"ii", "Инструментальные исследования", &Act_Vyborka_iiExecute},
        {"im", "Иммунизация", &Act_vyborka_imExecute},
        {"dp", "Диспансеризация", &Act_vyborka_dpExecute},
        {"pf", "Профилактика", &Act_vyborka_pfExecute},
        {"ao", "Амбулаторные осмотры", &Act_vyborka_aoExecute},
        {"do", "Домашние осмотры", &Act_vyborka_doExecute},
        {"in", "Инвалиды", &Act_vyborka_inExecute},
        {"lg", "Льготники", &Act_vyborka_lgExecute},
        {"de", "Дети", &Act_vyborka_deExecute},
        {"gr", "Группы риска", &Act_Vyborka_grExecute},
        {"st", "Диагностика в стационаре", &Act_vyborka_nlExecute},
        {"os", "Послеоперационные осложнения", &Act_vyborka_poExecute},
        {"hp", "Хирургические параметры", &Act_vyborka_hpExecute},
    };
    return kinds;
}

const TReportKind* FindKindByTreeText(const std::string& text) {
    for (const TReportKind& kind : ReportKindTable())
        if (text == kind.treeText) return &kind;
    return nullptr;
}

const TReportKind* FindKindByCode(const std::string& code) {
    for (const TReportKind& kind : ReportKindTable())
        if (code == kind.code) return &kind;
    return nullptr;
}

}  // namespace tallyscope
