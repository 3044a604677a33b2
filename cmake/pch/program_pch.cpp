// Only compiles the precompiled header every program reuses.
