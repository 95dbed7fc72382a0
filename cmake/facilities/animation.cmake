# Animation: clips, controllers and poses, on the engine's own maths (no library of its own).
tps_backend(animation DIRS platform/animation)
