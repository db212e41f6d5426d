/*
 * Registers the brush settings component and binds its fields to named keys. It only describes
 * data: the painting itself is not done here, and the starting values are the member initialisers
 * in the header.
 */
#include "kit/authoring/TemplatePainter.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(TemplatePainter);

// Each key is spelled like its member but is a separate string, so renaming a member does not
// change the key. A new setting needs both a member and a line here.
void TemplatePainter::Describe(Fields<TemplatePainter>& fields) {
    fields.Add("templatesToSpawn", &TemplatePainter::templatesToSpawn);
    // A list of its own beside templatesToSpawn; nothing here makes the two the same length.
    fields.Add("randomWeights", &TemplatePainter::randomWeights);
    fields.Add("spawnParent", &TemplatePainter::spawnParent);
    fields.Add("spawnedChildren", &TemplatePainter::spawnedChildren);
    fields.Add("mask", &TemplatePainter::mask);
    fields.Add("layersToCheckContact", &TemplatePainter::layersToCheckContact);
    fields.Add("snapYToSurface", &TemplatePainter::snapYToSurface);
    fields.Add("allowOverlap", &TemplatePainter::allowOverlap);
    fields.Add("noContact", &TemplatePainter::noContact);
    fields.Add("spawnOnEdge", &TemplatePainter::spawnOnEdge);
    fields.Add("spawnOffset", &TemplatePainter::spawnOffset);
    fields.Add("spawnOrigin", &TemplatePainter::spawnOrigin);
    fields.Add("spawnTime", &TemplatePainter::spawnTime);
    fields.Add("maxSpawnAttempts", &TemplatePainter::maxSpawnAttempts);
    fields.Add("maxIterations", &TemplatePainter::maxIterations);
    fields.Add("handleColour", &TemplatePainter::handleColour);
    fields.Add("handleType", &TemplatePainter::handleType);
    fields.Add("size", &TemplatePainter::size);
    fields.Add("sizeIncrease", &TemplatePainter::sizeIncrease);
    fields.Add("density", &TemplatePainter::density);
    fields.Add("rotateAlignToSurface", &TemplatePainter::rotateAlignToSurface);
    fields.Add("rotationDirection", &TemplatePainter::rotationDirection);
    fields.Add("randomRotEnabled", &TemplatePainter::randomRotEnabled);
    fields.Add("randomRotXEnabled", &TemplatePainter::randomRotXEnabled);
    fields.Add("randomRotYEnabled", &TemplatePainter::randomRotYEnabled);
    fields.Add("randomRotZEnabled", &TemplatePainter::randomRotZEnabled);
    // Each range is a pair with the least angle first, so 10 and 30 stand for turns between those
    // two angles. Both ends start at 0.
    fields.Add("randomRotationX", &TemplatePainter::randomRotationX);
    fields.Add("randomRotationY", &TemplatePainter::randomRotationY);
    fields.Add("randomRotationZ", &TemplatePainter::randomRotationZ);
    // These flags are described like the brush settings, so the open panels are part of the
    // component's data; the editor and spawn panels start open.
    fields.Add("physicsOptions", &TemplatePainter::physicsOptions);
    fields.Add("contactOptions", &TemplatePainter::contactOptions);
    fields.Add("editorOptions", &TemplatePainter::editorOptions);
    fields.Add("spawnOptions", &TemplatePainter::spawnOptions);
    fields.Add("rotationOptions", &TemplatePainter::rotationOptions);
    fields.Add("info", &TemplatePainter::info);
}

} // namespace pw
