// tallyscope/shell/district_data_dialog.h: "Данные об участке", the
// description of the doctor's district that part I of the district passport
// prints, kept in the data root's Base\vop_part.txt.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace tallyscope {

// Lines of vop_part.txt.
namespace districtdata {
inline constexpr int kAreaType = 0;
inline constexpr int kAddress = 1;
inline constexpr int kTransport = 2;
inline constexpr int kOffice = 3;
inline constexpr int kOtherRooms = 4;
inline constexpr int kEquipment = 5;
inline constexpr int kDayHospital = 6;  // "1" / "0"
inline constexpr int kPlaces = 7;
inline constexpr int kLineCount = 8;
}  // namespace districtdata

class TForm4 : public ui::TForm {
public:
    TForm4();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Сохранить"};
    ui::TToolButton ToolSeparator1{ToolBar1, "ToolSeparator1", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

    ui::TGroupBox GroupBox1{this, "GroupBox1", "Местонахождение", ui::alTop, 80};
    ui::TLabel Label1{GroupBox1, "Label1", "Тип местности"};
    ui::TComboBox ComboBox1{GroupBox1, "ComboBox1"};
    ui::TLabel Label2{GroupBox1, "Label2", "Адрес"};
    ui::TEdit Edit1{GroupBox1, "Edit1"};
    ui::TGroupBox GroupBox2{this, "GroupBox2", "Транспорт", ui::alTop, 58};
    ui::TComboBox ComboBox2{GroupBox2, "ComboBox2"};
    ui::TGroupBox GroupBox3{this, "GroupBox3", "Рабочие площади", ui::alTop, 80};
    ui::TLabel Label3{GroupBox3, "Label3", "Кабинет"};
    ui::TEdit Edit2{GroupBox3, "Edit2"};
    ui::TLabel Label4{GroupBox3, "Label4", "Другие помещения"};
    ui::TEdit Edit3{GroupBox3, "Edit3"};
    ui::TGroupBox GroupBox5{this, "GroupBox5", "", ui::alBottom, 50};
    ui::TCheckBox CheckBox1{GroupBox5, "CheckBox1", "Дневной стационар"};
    ui::TLabel Label5{GroupBox5, "Label5", "Количество мест"};
    ui::TEdit Edit4{GroupBox5, "Edit4"};
    ui::TGroupBox GroupBox4{this, "GroupBox4", "Оснащенность", ui::alClient};
    ui::TMemo Memo1{GroupBox4, "Memo1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};  // fills the controls from the file
    ui::TAction ActSave{ActionList1, "ActSave"};  // writes the file from the controls

    void ActLoadExecute();
    void ActSaveExecute();
    void ToolButton1Click();
    void ToolButton46Click();
};
extern TForm4* Form4;

// DataRoot\Base\vop_part.txt
std::string DistrictDataPath();

}  // namespace tallyscope
