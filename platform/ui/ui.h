// Everything a form of the programs needs from the control model.
#pragma once

#include "platform/ui/actions.h"
#include "platform/ui/component.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/host.h"
#include "platform/web/web_browser.h"
