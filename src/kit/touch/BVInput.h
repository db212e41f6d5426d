#pragma once

/// The state of each finger as the kit's input gate lets it through: nothing while an advert or a pop-up blocks input.
namespace pw::BVInput {

bool GetMouseButtonDown(int fingerIndex);
bool GetMouseButton(int fingerIndex);
bool GetMouseButtonUp(int fingerIndex);

} // namespace pw::BVInput
