// The heading every official form's page opens with: the ministry and the
// institution on the left, the form's number and its approval on the right.
#pragma once

#include <string>

#include "platform/files/string_list.h"

namespace tallyscope {

// FormLine is the form's own line of the right column ("Форма №1 - ВОП<br>").
void AddOfficialFormHeading(sys::TStringList& page, const std::string& formLine);

}  // namespace tallyscope
