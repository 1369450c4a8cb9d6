// Backdrop 1: a three-tiered stone aqueduct over a river in the golden hour.
#version 3.7;
global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  #ifndef (Fast)
  radiosity {
    pretrace_start 0.08 pretrace_end 0.02
    count 60 nearest_count 5 error_bound 1.2
    recursion_limit 1 low_error_factor 0.6
    gray_threshold 0 brightness 1
  }
  #end
}

#declare R = seed(1101);

camera {
  perspective
  location <-30, 5, -125>
  look_at  <6, 24, 0>
  angle 56
  right x up y
}

// Low golden-hour sun from the left, a little behind the camera: warm light on the
// arcades, deep shade inside the arches.
light_source { <-2600, 720, -1700> color rgb <2.70, 1.70, 0.72>
  #ifndef (Fast) area_light <90,0,0>, <0,0,90>, 3, 3 adaptive 1 jitter circular orient #end }
#ifdef (Fast) light_source { <0, 3000, 0> color rgb <0.25, 0.28, 0.35> shadowless } #end

sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <1.00, 0.74, 0.46>]
      [0.10 color rgb <0.74, 0.70, 0.74>]
      [0.35 color rgb <0.26, 0.44, 0.86>]
      [1.00 color rgb <0.12, 0.26, 0.70>]
    }
  }
  pigment {
    bozo turbulence 0.9 octaves 8 omega 0.66 lambda 2.3
    color_map {
      [0.00 color rgbt <1, 1, 1, 1>]
      [0.45 color rgbt <1, 1, 1, 1>]
      [0.60 color rgbt <1.0, 0.84, 0.62, 0.45>]
      [0.75 color rgbt <1.0, 0.76, 0.56, 0.05>]
      [1.00 color rgbt <0.70, 0.56, 0.60, 0.0>]
    }
    scale <0.35, 0.06, 0.35>
    translate <0.2, 0, 0>
  }
}

// ---------------------------------------------------------------- stone
#declare StoneP = pigment {
  granite turbulence 0.3
  color_map {
    [0.0 color rgb <0.74, 0.62, 0.43>]
    [0.3 color rgb <0.80, 0.68, 0.48>]
    [0.6 color rgb <0.70, 0.58, 0.40>]
    [1.0 color rgb <0.62, 0.52, 0.37>]
  }
  scale 3
}
#declare Weather = pigment {
  gradient y turbulence <0.2, 0.6, 0.2> octaves 5
  color_map {
    [0.0 color rgbt <0.30, 0.27, 0.22, 0.35>]
    [0.3 color rgbt <1, 1, 1, 1>]
    [0.8 color rgbt <1, 1, 1, 1>]
    [1.0 color rgbt <0.35, 0.30, 0.24, 0.5>]
  }
  scale <4, 7, 4>
}
#declare Blocks = pigment {
  brick color rgbt <0.35, 0.30, 0.24, 0.2>, color rgbt <1, 1, 1, 1>
  brick_size <1.9, 0.95, 1.3> mortar 0.07
}
#declare StoneT = texture {
  pigment {
    bozo turbulence 0.4
    pigment_map {
      [0.0 StoneP]
      [0.5 StoneP scale 0.5 rotate 40*y]
      [1.0 granite color_map { [0 color rgb <0.66,0.57,0.42>] [1 color rgb <0.84,0.73,0.54>] } scale 5]
    }
    scale 9
  }
  normal {
    average normal_map {
      [2 brick 1.6 brick_size <1.9, 0.95, 1.3> mortar 0.1]
      [1 granite 0.6 scale 0.6]
      [1 bumps 0.5 scale 0.25]
    }
  }
  finish { diffuse 0.78 specular 0.04 roughness 0.1 }
}
#declare BlockTint = pigment {
  cells
  color_map {
    [0.0 color rgbt <0.62, 0.50, 0.34, 0.55>]
    [0.3 color rgbt <1, 1, 1, 1>]
    [0.6 color rgbt <1, 0.96, 0.88, 0.75>]
    [0.8 color rgbt <0.55, 0.47, 0.36, 0.6>]
    [1.0 color rgbt <0.88, 0.80, 0.66, 0.5>]
  }
  scale <1.9, 0.95, 1.3>
}
#declare StoneFull = texture { StoneT }
  texture { pigment { BlockTint } finish { diffuse 0.78 } }
  texture { pigment { Blocks } finish { diffuse 0.78 } }
  texture { pigment { Weather } finish { diffuse 0.78 } }

// One tier of arches: wall from x0 to x1, y from yb to yt, depth d, n openings
// of span s with spring line at ys (semicircular heads).
#macro Tier(X0, X1, Yb, Yt, D, N, S, Ys)
  #local Pitch = (X1 - X0) / N;
  difference {
    box { <X0, Yb, -D/2>, <X1, Yt, D/2> }
    #local I = 0;
    #while (I < N)
      #local Cx = X0 + Pitch * (I + 0.5);
      union {
        box { <Cx - S/2, Yb - 1, -D>, <Cx + S/2, Ys, D> }
        cylinder { <Cx, Ys, -D>, <Cx, Ys, D>, S/2 }
      }
      #local I = I + 1;
    #end
  }
#end

// Cornice band on top of a tier
#macro Band(X0, X1, Y, D)
  box { <X0, Y - 0.55, -D/2 - 0.35>, <X1, Y + 0.25, D/2 + 0.35> }
#end

union {
  // lower tier: six wide arches, the middle one straddling the river
  Tier(-64, 64, -3, 21.5, 6.4, 6, 15.5, 12.5)
  Band(-64, 64, 21.5, 6.4)
  // middle tier: eleven arches
  Tier(-112, 112, 21.5, 41.5, 4.8, 11, 15.0, 33.5)
  Band(-112, 112, 41.5, 4.8)
  // top tier: many small arches carrying the channel
  Tier(-138, 138, 41.5, 48.5, 3.4, 35, 4.2, 45.8)
  box { <-138, 48.5, -2.0>, <138, 50.2, 2.0> }
  texture { StoneFull }
}

// ---------------------------------------------------------------- land
#declare HillF = function {
  pattern { bozo turbulence 0.5 octaves 6 scale 0.18 }
}
// Ground height in metres at world (X, Z); the field spans X -450..450, Z -200..700.
#declare Bank = function(D) { min(70, max(0, D - 30) * 0.55) }
#declare GroundM = function(X, Z) {
  Bank(abs(X - 9 * sin(Z / 70)))
  + HillF(X / 300, 0, Z / 300) * 14 * min(1, max(0, abs(X) - 34) / 30)
  + max(0, Z - 160) * 0.12
}
// the field function runs its second argument from the far edge to the near one
#declare Ground = function(x, z) { GroundM((x - 0.5) * 900, (0.5 - z) * 900 + 250) / 150 }
height_field {
  function 600, 600 { Ground(x, y) }
  smooth
  translate <-0.5, 0, -0.5>
  scale <900, 150, 900>
  translate <0, -1.2, 250>
  texture {
    pigment {
      slope y
      pigment_map {
        [0.0 granite color_map { [0 color rgb <0.55,0.50,0.40>] [1 color rgb <0.75,0.68,0.55>] } scale 4]
        [0.75 granite color_map { [0 color rgb <0.16,0.24,0.08>] [0.5 color rgb <0.30,0.36,0.14>] [1 color rgb <0.44,0.44,0.22>] } scale 3]
        [1.0 bozo turbulence 0.8 color_map { [0 color rgb <0.20,0.30,0.09>] [0.5 color rgb <0.38,0.44,0.18>] [1 color rgb <0.52,0.50,0.30>] } scale 4]
      }
    }
    normal { average normal_map { [1 granite 0.6 scale 3] [1 bumps 0.8 scale 0.15] } }
    finish { diffuse 0.8 }
  }
}

// ---------------------------------------------------------------- trees
#declare Foliage = texture {
  pigment {
    granite turbulence 0.5
    color_map {
      [0.0 color rgb <0.06, 0.13, 0.03>]
      [0.4 color rgb <0.13, 0.25, 0.05>]
      [0.8 color rgb <0.23, 0.34, 0.08>]
      [1.0 color rgb <0.36, 0.42, 0.12>]
    }
    scale 2.5
  }
  normal { average normal_map { [1 crackle 2.5 scale 0.45] [1 bumps 1.5 scale 0.2] } }
  finish { diffuse 0.75 specular 0.08 roughness 0.05 }
}
#macro Tree(P, H)
  union {
    cylinder { <0, 0, 0>, <0, H*0.45, 0>, H*0.035 pigment { color rgb <0.22, 0.17, 0.12> } }
    blob {
      threshold 0.5
      #local K = 0;
      #while (K < 22)
        #local A = rand(R) * 2 * pi;
        #local Rr = rand(R) * H * 0.32;
        #local Yy = H * (0.42 + rand(R) * 0.48);
        sphere { <Rr*cos(A), Yy, Rr*sin(A)>, H * (0.14 + rand(R) * 0.10), 1 }
        #local K = K + 1;
      #end
      texture { Foliage }
    }
    translate P
  }
#end

#declare Bark = texture {
  pigment { granite color_map { [0 color rgb <0.12, 0.10, 0.08>] [1 color rgb <0.30, 0.26, 0.21>] } scale <0.1, 1, 0.1> }
  normal { granite 0.8 scale <0.1, 0.6, 0.1> }
}
#declare LeafTex = texture {
  pigment { granite turbulence 0.4 color_map {
    [0.0 color rgb <0.04, 0.09, 0.02>] [0.35 color rgb <0.10, 0.20, 0.04>]
    [0.7 color rgb <0.19, 0.29, 0.06>] [1.0 color rgb <0.33, 0.38, 0.10>] } scale 3 }
  finish { diffuse 0.75 specular 0.12 roughness 0.03 }
}
// A near tree in full: limbs, and single leaves clumped round the limb ends, so the crown
// has gaps and a ragged edge.
#macro LeafyTree(P, H, NClumps, NLeaves)
  #local Tips = array[NClumps];
  union {
    cone { <0, -0.5, 0>, H * 0.03, <0, H * 0.5, 0>, H * 0.016 texture { Bark } }
    #local C = 0;
    #while (C < NClumps)
      #local A = rand(R) * 360;
      #local E = 15 + rand(R) * 65;
      #local Base0 = <0, H * (0.3 + rand(R) * 0.25), 0>;
      #local Len = H * (0.22 + rand(R) * 0.18);
      #local Tip = Base0 + vrotate(vrotate(<Len, 0, 0>, z * E), y * A);
      cylinder { Base0, Tip, H * 0.008 texture { Bark } }
      #declare Tips[C] = Tip;
      #local C = C + 1;
    #end
    mesh {
      #local C = 0;
      #while (C < NClumps)
        #local K = 0;
        #while (K < NLeaves)
          #local Cc = Tips[C] + <rand(R) - 0.5, rand(R) - 0.5, rand(R) - 0.5> * H * 0.22;
          #local S = H * 0.016 * (0.7 + rand(R) * 0.6);
          #local Ua = vnormalize(<rand(R) - 0.5, rand(R) - 0.5, rand(R) - 0.5> + <0, 0.01, 0>);
          #local Va = vnormalize(vcross(Ua, <rand(R) - 0.5, rand(R) - 0.5, rand(R) - 0.5> + <0.01, 0, 0>));
          triangle { Cc - Ua * S, Cc + Ua * S * 1.4 + Va * S * 0.2, Cc + Va * S * 0.9 }
          triangle { Cc - Ua * S, Cc + Ua * S * 1.4 - Va * S * 0.2, Cc - Va * S * 0.9 }
          #local K = K + 1;
        #end
        #local C = C + 1;
      #end
      texture { LeafTex }
    }
    translate P
  }
#end

#declare Land = height_field {
  function 600, 600 { Ground(x, y) }
  smooth
  translate <-0.5, 0, -0.5>
  scale <900, 150, 900>
  translate <0, -1.2, 250>
}
#declare T = 0;
#while (T < 2600)
  #local Pz = -110 + rand(R) * 560;
  #local Px = (rand(R) - 0.5) * (120 + (Pz + 125) * 1.1);
  #local Nrm = <0, 0, 0>;
  #local Hit = trace(Land, <Px, 500, Pz>, -y, Nrm);
  #if (vlength(Nrm) > 0 & Hit.y > 1.5 & abs(Pz) > 6)
    // keep the arches themselves clear
    #if (abs(Pz) > 9 | abs(Px) > 140)
      #if (vlength(Hit - <-30, 5, -125>) < 140)
        LeafyTree(Hit - y * 0.5, 7 + rand(R) * 9, 16, 110)
      #else
        Tree(Hit - y * 0.5, 6 + rand(R) * 9)
      #end
    #end
  #end
  #declare T = T + 1;
#end

// ---------------------------------------------------------------- river
plane { y, 0
  texture {
    pigment { color rgb <0.04, 0.11, 0.09> }
    normal {
      average normal_map {
        [1 waves 0.12 frequency 3 scale <4, 1, 1.2> turbulence 0.4]
        [1 bumps 0.08 scale <2, 1, 0.3>]
      }
    }
    finish { diffuse 0.5 specular 0.5 roughness 0.01 reflection { 0.08, 0.85 fresnel on } conserve_energy }
  }
  interior { ior 1.33 }
}

// foreground boulders on the near bank
// weathered limestone: facets of buff, grey and cream split by dark cracks, pitted,
// with patches of orange and grey-green lichen
#declare Boulder = texture {
  pigment {
    average pigment_map {
      // each facet its own tone
      [3 crackle solid color_map {
          [0.0 color rgb <0.34, 0.31, 0.26>]
          [0.5 color rgb <0.60, 0.54, 0.44>]
          [1.0 color rgb <0.80, 0.74, 0.62>] } turbulence 0.5 scale 1.3]
      [2 granite color_map { [0 color rgb <0.28, 0.26, 0.22>] [0.5 color rgb <0.60, 0.55, 0.46>] [1 color rgb <0.80, 0.74, 0.62>] } scale 0.18]
      [1 bozo turbulence 0.5 color_map {
          [0.00 color rgb <0.52, 0.48, 0.40>]
          [0.55 color rgb <0.52, 0.48, 0.40>]
          [0.62 color rgb <0.90, 0.50, 0.12>]
          [0.75 color rgb <0.66, 0.42, 0.14>]
          [0.82 color rgb <0.40, 0.48, 0.30>]
          [1.00 color rgb <0.52, 0.48, 0.40>] } scale 0.3]
    }
  }
  normal { average normal_map { [2 crackle 1.0 form <-1, 1, 0> turbulence 0.4 scale 1.6] [2 granite 1.2 scale 0.3] [1 bumps 0.7 scale 0.05] } }
  finish { diffuse 0.8 specular 0.06 roughness 0.05 }
}
// and the cracks between the facets, dark
texture {
  pigment { crackle form <-1, 1, 0> color_map {
    [0.00 color rgbt <0.05, 0.04, 0.03, 0.0>]
    [0.012 color rgbt <0.10, 0.08, 0.06, 0.4>]
    [0.03 color rgbt <1, 1, 1, 1>]
    [1.00 color rgbt <1, 1, 1, 1>] } turbulence 0.4 scale 1.6 }
  finish { diffuse 0.8 }
}
// faceted rocks: a handful of random planes cut a rough polyhedron
#macro Rock()
  intersection {
    #local F = 0;
    #while (F < 11)
      plane { y, 0.75 + rand(R) * 0.3 rotate <rand(R) * 360, rand(R) * 360, 0> }
      #local F = F + 1;
    #end
    sphere { 0, 1.05 }
  }
#end
#macro RockField(X0, X1, Z0, Z1, N, S0, S1)
  #local B = 0;
  #while (B < N)
    #local Bx = X0 + rand(R) * (X1 - X0);
    #local Bz = Z0 + rand(R) * (Z1 - Z0);
    #local Nb = <0, 0, 0>;
    #local Hb = trace(Land, <Bx, 500, Bz>, -y, Nb);
    #local Sz = S0 + rand(R) * (S1 - S0);
    object { Rock()
      scale <Sz * (1 + rand(R)), Sz * (0.7 + rand(R) * 0.5), Sz * (1 + rand(R))>
      rotate y * rand(R) * 360
      translate <Bx, max(Hb.y, 0) - Sz * 0.15, Bz>
      texture { Boulder }
    }
    #local B = B + 1;
  #end
#end
RockField(-46, -31, -118, -82, 34, 0.6, 2.0)
RockField(30, 48, -40, 60, 30, 0.8, 2.2)
RockField(-44, -30, -70, 40, 30, 0.8, 2.0)

// distant haze for depth
fog { fog_type 2 distance 1600 color rgb <0.92, 0.80, 0.66> fog_offset 0 fog_alt 30 }
