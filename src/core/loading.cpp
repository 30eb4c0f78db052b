/*
 * Switches the spinner on and off, and remembers the last request so that `Start` applies it
 * again.
 */
#include "core/loading.h"

#include "core/debug.h"

namespace marzipan {

void Loading::SetShow(bool v, LoadingType) {
    Util::Debug::Log(v ? "Loading Set : True" : "Loading Set : False");
    root->SetActive(v);
    m_isShow = v;
    if (v) loading1->SetActive(true);
}

void Loading::Start() {
    root->SetActive(m_isShow);
}

}  // namespace marzipan
