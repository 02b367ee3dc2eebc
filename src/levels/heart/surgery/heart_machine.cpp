#include "levels/heart/surgery/heart_machine.h"

namespace sw {

void HS_HeartMachine::ChangePipeTags() {
  for (auto& pipe : pipes) {
    if (!pipe) continue;
    pipe->set_tag("ClickToolTag");
    if (Object* hint = pipe->child(0)) hint->SetActive(true);
  }
}

}  // namespace sw
