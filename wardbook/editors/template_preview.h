// wardbook/editors/template_preview.h: the page that shows a common template
// (a whole visit record) as a visit, Base\sh_all\tmp.htm.
#pragma once

#include <string>

namespace wardbook {

// <ProgramFolder>\Base\sh_all\tmp.htm
std::string TemplatePreviewPath();
// Writes the page of the template file; a template of the old 21-line
// layout is first brought to 31 lines and written back. Raises
// sys::Exception, naming the file, when it has too few lines to be shown;
// the page is then left as it was.
void WriteTemplatePreview(const std::string& templateFile);

}  // namespace wardbook
