def atlases():
    return []
