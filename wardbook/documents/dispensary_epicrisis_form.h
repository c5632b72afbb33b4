// wardbook/documents/dispensary_epicrisis_form.h: TForm27, the epicrisis of
// taking a patient on dispensary registration (type 14): its holder and,
// opened from its edit page, its editor.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/documents/epicrisis_form.h"

namespace wardbook {

inline constexpr int kDispensaryEpicrisisLines = 39;

class TForm27 : public TEpicrisisHolder {
public:
    TForm27();

    int DocumentType() const override;

    ui::TToolButton ToolButton21{ToolBar1, "ToolButton21", "Отметить все флажки"};
    ui::TToolButton ToolButton28{ToolBar1, "ToolButton28", "Инвертировать все флажки"};

    // Anamnesis to examinations: a flag, its two buttons and its memo each.
    ui::TPanel Panel3{TabSheet1, "Panel3", ui::alTop, kSectionHeight};
    ui::TPanel Panel4{Panel3, "Panel4", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox1{Panel4, "CheckBox1", "Анамнез", ui::alLeft, 300};
    ui::TToolBar ToolBar7{Panel4, "ToolBar7", ui::alClient};
    ui::TToolButton ToolButton4{ToolBar7, "ToolButton4", "Редактор"};
    ui::TToolButton ToolButton5{ToolBar7, "ToolButton5", "Шаблоны"};
    ui::TMemo Memo2{Panel3, "Memo2", ui::alClient};
    ui::TPanel Panel5{TabSheet1, "Panel5", ui::alTop, kSectionHeight};
    ui::TPanel Panel6{Panel5, "Panel6", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox2{Panel6, "CheckBox2", "Жалобы", ui::alLeft, 300};
    ui::TToolBar ToolBar8{Panel6, "ToolBar8", ui::alClient};
    ui::TToolButton ToolButton6{ToolBar8, "ToolButton6", "Редактор"};
    ui::TToolButton ToolButton7{ToolBar8, "ToolButton7", "Шаблоны"};
    ui::TMemo Memo1{Panel5, "Memo1", ui::alClient};
    ui::TPanel Panel7{TabSheet1, "Panel7", ui::alTop, kSectionHeight};
    ui::TPanel Panel8{Panel7, "Panel8", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox3{Panel8, "CheckBox3", "Объективные данные", ui::alLeft, 300};
    ui::TToolBar ToolBar9{Panel8, "ToolBar9", ui::alClient};
    ui::TToolButton ToolButton9{ToolBar9, "ToolButton9", "Редактор"};
    ui::TToolButton ToolButton10{ToolBar9, "ToolButton10", "Шаблоны"};
    ui::TMemo Memo3{Panel7, "Memo3", ui::alClient};

    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Системы, обследование"};
    ui::TPanel Panel9{TabSheet2, "Panel9", ui::alTop, kSectionHeight};
    ui::TPanel Panel10{Panel9, "Panel10", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox4{Panel10, "CheckBox4", "Системы", ui::alLeft, 300};
    ui::TToolBar ToolBar10{Panel10, "ToolBar10", ui::alClient};
    ui::TToolButton ToolButton11{ToolBar10, "ToolButton11", "Редактор"};
    ui::TToolButton ToolButton12{ToolBar10, "ToolButton12", "Шаблоны"};
    ui::TMemo Memo4{Panel9, "Memo4", ui::alClient};
    ui::TPanel Panel11{TabSheet2, "Panel11", ui::alTop, kSectionHeight};
    ui::TPanel Panel12{Panel11, "Panel12", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox5{Panel12, "CheckBox5", "Другое", ui::alLeft, 300};
    ui::TToolBar ToolBar11{Panel12, "ToolBar11", ui::alClient};
    ui::TToolButton ToolButton13{ToolBar11, "ToolButton13", "Редактор"};
    ui::TToolButton ToolButton14{ToolBar11, "ToolButton14", "Шаблоны"};
    ui::TMemo Memo5{Panel11, "Memo5", ui::alClient};
    ui::TPanel Panel13{TabSheet2, "Panel13", ui::alTop, kSectionHeight};
    ui::TPanel Panel14{Panel13, "Panel14", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox6{Panel14, "CheckBox6", "Обследован", ui::alLeft, 300};
    ui::TToolBar ToolBar12{Panel14, "ToolBar12", ui::alClient};
    ui::TToolButton ToolButton15{ToolBar12, "ToolButton15", "Редактор"};
    ui::TToolButton ToolButton16{ToolBar12, "ToolButton16", "Шаблоны"};
    ui::TMemo Memo6{Panel13, "Memo6", ui::alClient};

    // The plan of management.
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "План ведения"};
    ui::TPanel Panel15{TabSheet3, "Panel15", ui::alTop, kSectionHeight};
    ui::TPanel Panel16{Panel15, "Panel16", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox7{Panel16, "CheckBox7", "Диспансерное наблюдение", ui::alLeft, 300};
    ui::TToolBar ToolBar13{Panel16, "ToolBar13", ui::alClient};
    ui::TToolButton ToolButton17{ToolBar13, "ToolButton17", "Редактор"};
    ui::TToolButton ToolButton18{ToolBar13, "ToolButton18", "Шаблоны"};
    ui::TMemo Memo7{Panel15, "Memo7", ui::alClient};
    ui::TPanel Panel17{TabSheet3, "Panel17", ui::alTop, 28};
    ui::TCheckBox CheckBox9{Panel17, "CheckBox9", "Соблюдение режима труда и т.д.", ui::alLeft, 280};
    ui::TCheckBox CheckBox10{Panel17, "CheckBox10", "При ухудшении стацлечение", ui::alLeft, 260};
    ui::TCheckBox CheckBox11{Panel17, "CheckBox11", "Санитарно-курортное лечение", ui::alClient};
    ui::TGroupBox GroupBox3{TabSheet3, "GroupBox3", "Постоянный прием препаратов", ui::alTop, 96};
    ui::TToolBar ToolBar14{GroupBox3, "ToolBar14", ui::alRight, 110};
    ui::TToolButton ToolButton23{ToolBar14, "ToolButton23", "Препараты"};
    ui::TListBox ListBox2{GroupBox3, "ListBox2", ui::alClient};
    ui::TPanel Panel18{TabSheet3, "Panel18", ui::alTop, kSectionHeight};
    ui::TPanel Panel19{Panel18, "Panel19", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox8{Panel19, "CheckBox8", "Обследования", ui::alLeft, 300};
    ui::TToolBar ToolBar15{Panel19, "ToolBar15", ui::alClient};
    ui::TToolButton ToolButton19{ToolBar15, "ToolButton19", "Редактор"};
    ui::TToolButton ToolButton20{ToolBar15, "ToolButton20", "Шаблоны"};
    ui::TMemo Memo8{Panel18, "Memo8", ui::alClient};
    ui::TPanel Panel20{TabSheet3, "Panel20", ui::alTop, kSectionHeight};
    ui::TPanel Panel21{Panel20, "Panel21", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox13{Panel21, "CheckBox13", "Другое", ui::alLeft, 300};
    ui::TToolBar ToolBar16{Panel21, "ToolBar16", ui::alClient};
    ui::TToolButton ToolButton24{ToolBar16, "ToolButton24", "Редактор"};
    ui::TToolButton ToolButton25{ToolBar16, "ToolButton25", "Шаблоны"};
    ui::TMemo Memo9{Panel20, "Memo9", ui::alClient};

    // The medicines picker on the permanent medicines, every name ticked
    // with "1" as dose and times.
    void ToolButton23Click();

protected:
    int RecordLines() const override { return kDispensaryEpicrisisLines; }
    void BuildRecord(sys::TStringList& lines) const override;
    void LoadRecord(const sys::TStringList& lines) override;
    void ClearOwnFields() override { ListBox2.Items().Clear(); }
    void WriteViews() override;
    void WriteEditPage() override;
};

extern TForm27* Form27;

}  // namespace wardbook
