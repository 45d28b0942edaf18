"""What the generator reads of the shipped assets: atlas frame sizes and object templates."""

import copy
import json
from pathlib import Path


class Assets:
    def __init__(self, source_root):
        self.root = Path(source_root, 'assets')
        self._atlases = {}
        self._templates = {}

    def atlas(self, name):
        if name not in self._atlases:
            self._atlases[name] = json.loads((self.root / 'atlases' / (name + '.json')).read_text())
        return self._atlases[name]

    def frame_size(self, atlas, frame):
        """Width and height of a frame's untrimmed box in world units."""
        data = self.atlas(atlas)
        found = data['frames'].get(frame)
        if found is None:
            raise SystemExit('atlas %s has no frame %s' % (atlas, frame))
        ppu = data['pixelsPerUnit']
        return found['sourceW'] / ppu, found['sourceH'] / ppu

    def template(self, name):
        if name not in self._templates:
            path = self.root / 'templates' / (name + '.json')
            if not path.is_file():
                raise SystemExit('no template %s' % name)
            self._templates[name] = json.loads(path.read_text())
        return self._templates[name]

    def has_template(self, name):
        return (self.root / 'templates' / (name + '.json')).is_file()

    def template_copy(self, name):
        return copy.deepcopy(self.template(name))

    def box(self, name):
        """(half width, half height) of a template's sprite, or of its collider when it has no sprite."""
        data = self.template(name)
        for component in data.get('components', []):
            fields = component.get('fields', {})
            if component['type'] == 'Sprite':
                w, h = self.frame_size(fields['atlas'], fields['frame'])
                return w / 2, h / 2
        for component in data.get('components', []):
            if component['type'] == 'BoxCollider':
                size = component['fields'].get('size', [1, 1])
                return size[0] / 2, size[1] / 2
        for child in data.get('children', []):
            for component in child.get('components', []):
                if component['type'] == 'Sprite':
                    fields = component['fields']
                    w, h = self.frame_size(fields['atlas'], fields['frame'])
                    return w / 2, h / 2
        return 0.25, 0.25

    def collider(self, name):
        """(centre x, centre y, width, height) of a template's own collider."""
        data = self.template(name)
        for component in data.get('components', []):
            if component['type'] == 'BoxCollider':
                fields = component['fields']
                centre = fields.get('center', [0, 0])
                size = fields.get('size', [1, 1])
                return centre[0], centre[1], size[0], size[1]
        return None
