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
    ui::TCheckBox CheckBox1{TabSheet1, "CheckBox1", "Анамнез"};
    ui::TToolBar ToolBar7{TabSheet1, "ToolBar7", ui::alNone};
    ui::TToolButton ToolButton4{ToolBar7, "ToolButton4", "Редактор"};
    ui::TToolButton ToolButton5{ToolBar7, "ToolButton5", "Шаблоны"};
    ui::TMemo Memo2{TabSheet1, "Memo2"};
    ui::TCheckBox CheckBox2{TabSheet1, "CheckBox2", "Жалобы"};
    ui::TToolBar ToolBar8{TabSheet1, "ToolBar8", ui::alNone};
    ui::TToolButton ToolButton6{ToolBar8, "ToolButton6", "Редактор"};
    ui::TToolButton ToolButton7{ToolBar8, "ToolButton7", "Шаблоны"};
    ui::TMemo Memo1{TabSheet1, "Memo1"};
    ui::TCheckBox CheckBox3{TabSheet1, "CheckBox3", "Объективные данные"};
    ui::TToolBar ToolBar9{TabSheet1, "ToolBar9", ui::alNone};
    ui::TToolButton ToolButton9{ToolBar9, "ToolButton9", "Редактор"};
    ui::TToolButton ToolButton10{ToolBar9, "ToolButton10", "Шаблоны"};
    ui::TMemo Memo3{TabSheet1, "Memo3"};

    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Системы, обследование"};
    ui::TCheckBox CheckBox4{TabSheet2, "CheckBox4", "Системы"};
    ui::TToolBar ToolBar10{TabSheet2, "ToolBar10", ui::alNone};
    ui::TToolButton ToolButton11{ToolBar10, "ToolButton11", "Редактор"};
    ui::TToolButton ToolButton12{ToolBar10, "ToolButton12", "Шаблоны"};
    ui::TMemo Memo4{TabSheet2, "Memo4"};
    ui::TCheckBox CheckBox5{TabSheet2, "CheckBox5", "Другое"};
    ui::TToolBar ToolBar11{TabSheet2, "ToolBar11", ui::alNone};
    ui::TToolButton ToolButton13{ToolBar11, "ToolButton13", "Редактор"};
    ui::TToolButton ToolButton14{ToolBar11, "ToolButton14", "Шаблоны"};
    ui::TMemo Memo5{TabSheet2, "Memo5"};
    ui::TCheckBox CheckBox6{TabSheet2, "CheckBox6", "Обследован"};
    ui::TToolBar ToolBar12{TabSheet2, "ToolBar12", ui::alNone};
    ui::TToolButton ToolButton15{ToolBar12, "ToolButton15", "Редактор"};
    ui::TToolButton ToolButton16{ToolBar12, "ToolButton16", "Шаблоны"};
    ui::TMemo Memo6{TabSheet2, "Memo6"};

    // The plan of management.
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "План ведения"};
    ui::TCheckBox CheckBox7{TabSheet3, "CheckBox7", "Диспансерное наблюдение"};
    ui::TToolBar ToolBar13{TabSheet3, "ToolBar13", ui::alNone};
    ui::TToolButton ToolButton17{ToolBar13, "ToolButton17", "Редактор"};
    ui::TToolButton ToolButton18{ToolBar13, "ToolButton18", "Шаблоны"};
    ui::TMemo Memo7{TabSheet3, "Memo7"};
    ui::TCheckBox CheckBox9{TabSheet3, "CheckBox9", "Соблюдение режима труда и т.д."};
    ui::TCheckBox CheckBox10{TabSheet3, "CheckBox10", "При ухудшении стацлечение"};
    ui::TCheckBox CheckBox11{TabSheet3, "CheckBox11", "Санитарно-курортное лечение"};
    ui::TLabel Label3{TabSheet3, "Label3", "Постоянный прием препаратов"};
    ui::TListBox ListBox2{TabSheet3, "ListBox2"};
    ui::TToolBar ToolBar14{TabSheet3, "ToolBar14", ui::alNone};
    ui::TToolButton ToolButton23{ToolBar14, "ToolButton23", "Препараты"};
    ui::TCheckBox CheckBox8{TabSheet3, "CheckBox8", "Обследования"};
    ui::TToolBar ToolBar15{TabSheet3, "ToolBar15", ui::alNone};
    ui::TToolButton ToolButton19{ToolBar15, "ToolButton19", "Редактор"};
    ui::TToolButton ToolButton20{ToolBar15, "ToolButton20", "Шаблоны"};
    ui::TMemo Memo8{TabSheet3, "Memo8"};
    ui::TCheckBox CheckBox13{TabSheet3, "CheckBox13", "Другое"};
    ui::TToolBar ToolBar16{TabSheet3, "ToolBar16", ui::alNone};
    ui::TToolButton ToolButton24{ToolBar16, "ToolButton24", "Редактор"};
    ui::TToolButton ToolButton25{ToolBar16, "ToolButton25", "Шаблоны"};
    ui::TMemo Memo9{TabSheet3, "Memo9"};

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
